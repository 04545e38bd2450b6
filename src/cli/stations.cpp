// Reading a stations file record by record.
#include "cli/stations.h"

#include "cli/csv_reader.h"
#include "cli/groundwave_columns.h"
#include "cli/judging.h"
#include "cli/known_field.h"
#include "cli/sweep.h"
#include "cli/options.h"
#include "cli/quantity.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace cli {
namespace {

struct station_column {
    const char* name;
    quantity q;
};

const station_column station_columns[3] = {
    {"freq", quantity::freq},
    {"height", quantity::height},
    {"power", quantity::power},
};

// Columns a file may have: the station's ground and a distance, for the ground wave.
const station_column ground_columns[3] = {
    {"conductivity", quantity::conductivity},
    {"permittivity", quantity::permittivity},
    {"distance", quantity::distance},
};

// A known field at 1 km for the station's power, instead of Figure 8's at its height (which the
// station may then leave out).
const station_column known_field_column{"field_1km", quantity::field};

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A file's text as a message may show it: control bytes (a NUL, an escape sequence that a
// terminal would act on) written as \xNN.
std::string printable(const std::string& text)
{
    std::string shown;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            shown += code;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

bool names_column(const std::string& cell, const char* name)
{
    const std::string text = trimmed(cell);
    return text.size() == std::strlen(name) && strcasecmp(text.c_str(), name) == 0;
}

// Where the three columns stand in the header; throws usage_error for a missing or doubled one.
void find_columns(const std::vector<std::string>& header, const std::string& where, std::size_t (&index)[3])
{
    for (int c = 0; c < 3; ++c) {
        index[c] = header.size();
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (!names_column(header[i], station_columns[c].name))
                continue;
            if (index[c] != header.size())
                throw usage_error(where + ": two '" + station_columns[c].name + "' columns in the header");
            index[c] = i;
        }
        if (index[c] == header.size())
            throw usage_error(where + ": no '" + station_columns[c].name +
                              "' column in the header (it needs freq, height and power)");
    }
}

// Where each optional column stands in the header (header.size() where there is none); throws
// usage_error for a doubled one.
void find_optional_columns(const std::vector<std::string>& header, const std::string& where, std::size_t (&index)[3])
{
    for (int c = 0; c < 3; ++c) {
        index[c] = header.size();
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (!names_column(header[i], ground_columns[c].name))
                continue;
            if (index[c] != header.size())
                throw usage_error(where + ": two '" + ground_columns[c].name + "' columns in the header");
            index[c] = i;
        }
    }
}

// One cell of a station as a single value of its column's quantity.
axis read_cell(const std::vector<std::string>& record, std::size_t index, const station_column& column)
{
    const std::string text = index < record.size() ? trimmed(record[index]) : std::string();
    if (text.empty())
        throw value_error{std::string("no ") + column.name + " value"};
    try {
        if (text.find('\0') != std::string::npos)
            throw value_error{"a NUL byte in the cell"};
        axis a = read_axis(column.q, text.c_str());
        if (a.is_range())
            throw value_error{"one station per line, not a range"};
        return a;
    } catch (const value_error& e) {
        throw value_error{std::string(column.name) + " '" + text + "': " + e.message};
    }
}

// An optional column's cell: empty when the file has no such column or the cell is blank.
std::optional<double> read_optional_cell(const std::vector<std::string>& record, std::size_t index,
                                         const station_column& column)
{
    if (index >= record.size() || trimmed(record[index]).empty())
        return std::nullopt;
    return read_cell(record, index, column).first();
}

// Closes a file that was opened here, not standard input.
struct input_file {
    std::FILE* file;
    bool owned;
    ~input_file()
    {
        if (owned && file)
            std::fclose(file);
    }
};

// Where the optional columns stand in the header (header.size() where absent): the rule and the
// ground system of each station, in place of the command line's.
struct judging_columns {
    std::size_t rule, radials, radial_length;
};

judging_columns find_judging_columns(const std::vector<std::string>& header, const std::string& where)
{
    auto find = [&](const char* name) {
        std::size_t at = header.size();
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (!names_column(header[i], name))
                continue;
            if (at != header.size())
                throw usage_error(where + ": two '" + name + "' columns in the header");
            at = i;
        }
        return at;
    };
    return judging_columns{find("rule"), find("radials"), find("radial_length")};
}

// A station's judging: the command line's, with each optional cell that holds a value in its
// place.
judging judging_of(const std::vector<std::string>& record, const judging_columns& at,
                   const judging& defaults)
{
    judging j = defaults;
    auto cell = [&](std::size_t index) {
        return index < record.size() ? trimmed(record[index]) : std::string();
    };
    auto read = [&](std::size_t index, const char* name, auto reader, auto& field) {
        const std::string text = cell(index);
        if (text.empty())
            return false;
        try {
            field = reader(text.c_str());
        } catch (const value_error& e) {
            throw value_error{std::string(name) + " '" + text + "': " + e.message};
        }
        return true;
    };
    read(at.rule, "rule", read_rule, j.judged_by);
    const bool radials = read(at.radials, "radials", read_radials, j.radials);
    if (read(at.radial_length, "radial_length", read_radial_length, j.radial_length))
        j.radial_length_text = cell(at.radial_length);
    if (j.over_sea && (radials || !cell(at.radial_length).empty()))
        throw value_error{"radials given, but --over-sea uses Figure 8 as it stands"};
    return j;
}

} // namespace

int write_stations(const options& opts, const judging& defaults, sink& out, sink& err)
{
    const char* path = opts.stations;
    const format f = opts.output;
    const bool standard_input = std::strcmp(path, "-") == 0;
    input_file in{standard_input ? stdin : std::fopen(path, "rb"), !standard_input};
    if (!in.file)
        throw usage_error(std::string("--stations ") + path + ": " + std::strerror(errno));
    const std::string name = standard_input ? "standard input" : path;

    csv_reader reader(in.file);
    std::vector<std::string> record;
    if (!reader.next(record)) {
        if (reader.read_error())
            throw usage_error(std::string("--stations ") + path + ": " + std::strerror(reader.read_error()));
        throw usage_error(name + ": no header line (it needs the columns freq, height and power)");
    }
    std::size_t index[3];
    if (reader.malformed()) // its quotes would hide the columns' names
        throw usage_error(name + ":" + std::to_string(reader.line()) + ": the header: " + reader.malformed());
    find_columns(record, name + ":" + std::to_string(reader.line()), index);
    const judging_columns optional =
        find_judging_columns(record, name + ":" + std::to_string(reader.line()));
    const std::size_t header_cells = record.size();
    std::size_t ground_index[3];
    find_optional_columns(record, name + ":" + std::to_string(reader.line()), ground_index);
    std::size_t field_index = header_cells;
    for (std::size_t i = 0; i < header_cells; ++i)
        if (names_column(record[i], known_field_column.name)) {
            if (field_index != header_cells)
                throw usage_error(name + ":" + std::to_string(reader.line()) + ": two 'field_1km' columns in the header");
            field_index = i;
        }
    groundwave_columns ground(opts, file_ground_columns{ground_index[0] < header_cells, ground_index[1] < header_cells,
                                                        ground_index[2] < header_cells});

    row_writer writer(f, out);
    writer.add_columns(ground.names());
    writer.header();
    int status = 0;
    while (!out.failed() && reader.next(record)) {
        try {
            if (reader.malformed())
                throw value_error{reader.malformed()};
            for (std::size_t i = header_cells; i < record.size(); ++i)
                if (!trimmed(record[i]).empty())
                    throw value_error{std::to_string(record.size()) + " cells, but the header names " +
                                      std::to_string(header_cells) + " columns"};
            const axis freq = read_cell(record, index[0], station_columns[0]);
            const std::optional<double> known = read_optional_cell(record, field_index, known_field_column);
            const bool no_height = index[1] >= record.size() || trimmed(record[index[1]]).empty();
            const axis height = known && no_height ? read_axis(quantity::height, default_height)
                                                   : read_cell(record, index[1], station_columns[1]);
            const axis power = read_cell(record, index[2], station_columns[2]);
            try {
                check_height(height, freq.first(), freq.first());
            } catch (const value_error& e) {
                throw value_error{"height '" + (no_height ? std::string(default_height) : trimmed(record[index[1]])) +
                                  "': " + e.message};
            }
            const judging j = judging_of(record, optional, defaults);
            const antenna::evaluation ev =
                evaluate_station(freq.first(), typed_height(height.first(), height.unit(), freq.first()),
                                 power.first(), j.judged_by, ground_correction_at(j, freq.first()), known);
            if (!ground.asked()) {
                writer.row(ev);
                continue;
            }
            station_ground own;
            own.conductivity_ms_m = read_optional_cell(record, ground_index[0], ground_columns[0]);
            own.permittivity = read_optional_cell(record, ground_index[1], ground_columns[1]);
            own.distance_km = read_optional_cell(record, ground_index[2], ground_columns[2]);
            ground.for_each_row(ev.freq_mhz, ev.field_1km, own, [&](const std::vector<std::optional<double>>& extra) {
                writer.row(ev, extra);
                return !out.failed();
            });
        } catch (const value_error& e) {
            err.write("varnok: " + name + ":" + std::to_string(reader.line()) + ": " + printable(e.message) + "\n");
            status = 1;
        }
    }
    if (reader.read_error()) {
        err.write("varnok: " + name + ": " + std::strerror(reader.read_error()) + "\n");
        status = 1;
    }
    return status;
}

} // namespace cli
