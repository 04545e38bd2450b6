// Reading a stations file record by record.
#include "cli/stations.h"

#include "cli/carried_columns.h"
#include "cli/csv_cells.h"
#include "cli/csv_reader.h"
#include "cli/groundwave_columns.h"
#include "cli/judging.h"
#include "cli/known_field.h"
#include "cli/options.h"
#include "cli/quantity.h"
#include "cli/shown_text.h"
#include "cli/sweep.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <strings.h>
#include <vector>

namespace cli {
namespace {

// A name the header may give a station's column: the quantity's own (its cells carry their
// units), or the one of varnok's output, whose unit its cells then leave out.
struct column_name {
    const char* name;
    const char* unit; // "" where the cells give their own
};

struct station_column {
    const char* name;
    quantity q;
    column_name names[5]; // in the order taken, where a header has more than one
};

const station_column station_columns[3] = {
    {"freq", quantity::freq, {{"freq", ""}, {"freq_mhz", "MHz"}}},
    {"height",
     quantity::height,
     {{"height", ""},
      {"height_wl", "wl"},
      {"height_m", "m"},
      {"height_ft", "ft"},
      {"height_deg", "deg"}}},
    {"power", quantity::power, {{"power", ""}, {"power_kw", "kW"}}},
};

// Where a station's column stands in the header, and the unit of its plain numbers.
struct found_column {
    std::size_t index;
    const char* unit;
};

// The header's columns for one quantity: its own name alone, or every name of varnok's output
// that the header has (varnok's CSV has the height four times).
struct found_columns {
    found_column at[5];
    int count = 0;
};

// Columns a file may have for the ground wave: the station's ground and a distance, by the
// quantity's name or varnok's output's; and a known field at 1 km for its power, instead of
// Figure 8's at its height (which it may then leave out).
struct optional_column {
    const char* name;
    quantity q;
    column_name names[2];
};
const optional_column ground_columns[3] = {
    {"conductivity", quantity::conductivity, {{"conductivity", ""}, {"conductivity_ms_m", "mS/m"}}},
    {"permittivity", quantity::permittivity, {{"permittivity", ""}}},
    {"distance", quantity::distance, {{"distance", ""}, {"distance_km", "km"}}},
};
const optional_column known_field_column{"field_1km", quantity::field, {{"field_1km", ""}}};

// What the ground wave's rows add besides their ground and distance: varnok's own, made anew
// whenever a distance or --contour asks for them, never carried.
bool names_groundwave_result(const std::string& cell)
{
    const std::string name = trimmed(cell);
    if (names_column(name, "groundwave_db") || names_column(name, "field_at_distance"))
        return true;
    const std::string head = "contour_", tail = "_km";
    return name.size() > head.size() + tail.size() &&
           strncasecmp(name.c_str(), head.c_str(), head.size()) == 0 &&
           strcasecmp(name.c_str() + name.size() - tail.size(), tail.c_str()) == 0;
}

// Where a column named name stands in the header (header.size() where absent); throws
// usage_error for a doubled one.
std::size_t find_named_column(const std::vector<std::string>& header, const std::string& where,
                              const char* name)
{
    std::size_t at = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (!names_column(header[i], name))
            continue;
        if (at != header.size())
            throw usage_error(where + ": two '" + name + "' columns in the header");
        at = i;
    }
    return at;
}

// Where the three columns stand in the header; throws usage_error for a missing or doubled one.
void find_columns(const std::vector<std::string>& header, const std::string& where,
                  found_columns (&found)[3])
{
    for (int c = 0; c < 3; ++c) {
        found[c] = found_columns{};
        for (const column_name& n : station_columns[c].names) {
            if (!n.name)
                break;
            const std::size_t at = find_named_column(header, where, n.name);
            const bool own_name_found = found[c].count > 0 && !*found[c].at[0].unit;
            if (at != header.size() && !own_name_found)
                found[c].at[found[c].count++] = found_column{at, n.unit};
        }
        if (found[c].count == 0)
            throw usage_error(where + ": no '" + station_columns[c].name +
                              "' column in the header (it needs freq, height and power)");
    }
}

// The cell a record's quantity is read from. Of several (the height of varnok's CSV in four
// units) the one written in the fewest characters is the value as it was given, the others
// having been converted from it, so reading it gives the station back exactly.
found_column cell_to_read(const std::vector<std::string>& record, const found_columns& found)
{
    found_column best = found.at[0];
    std::size_t best_length = std::string::npos;
    for (int k = 0; k < found.count; ++k) {
        const std::size_t i = found.at[k].index;
        const std::size_t length = i < record.size() ? trimmed(record[i]).size() : 0;
        if (length > 0 && length < best_length)
            best = found.at[k], best_length = length;
    }
    return best;
}

// The names of varnok's own output columns, as its CSV header writes them.
std::vector<std::string> own_column_names()
{
    string_sink header;
    row_writer(format::csv, header).header();
    std::vector<std::string> names(1);
    for (char c : header.text) {
        if (c == ',')
            names.emplace_back();
        else if (c != '\r' && c != '\n')
            names.back() += c;
    }
    return names;
}

// The header's other columns, carried into the rows: every named column but the stations' own,
// those read besides (read_too: the judging's), and those varnok writes itself (a CSV of
// varnok's read back gets its numbers anew, once).
carried_columns columns_to_carry(format f, const std::vector<std::string>& header,
                                 const std::vector<std::size_t>& read_too)
{
    const std::vector<std::string> own = own_column_names();
    std::vector<std::size_t> indices;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name = trimmed(header[i]);
        bool used = name.empty() || std::find(read_too.begin(), read_too.end(), i) != read_too.end();
        for (const station_column& c : station_columns)
            for (const column_name& n : c.names)
                used = used || (n.name && names_column(name, n.name));
        for (const std::string& o : own)
            used = used || names_column(name, o.c_str());
        used = used || names_groundwave_result(name);
        if (!used) {
            indices.push_back(i);
            names.push_back(name);
        }
    }
    return carried_columns(f, std::move(indices), std::move(names));
}

// A cell's text, trimmed; empty where the record stops short of it.
std::string cell_text_at(const std::vector<std::string>& record, std::size_t index)
{
    return index < record.size() ? trimmed(record[index]) : std::string();
}

// A cell that holds text as a single value of quantity q (a plain number in at.unit where its
// column's name gives one); throws value_error naming the column.
value_list cell_value(const std::string& text, found_column at, const char* name, quantity q)
{
    try {
        if (text.find('\0') != std::string::npos)
            throw value_error{"a NUL byte in the cell"};
        // Under a name with its unit the cell is a plain number in that unit.
        const bool plain = !text.empty() &&
                           (std::isdigit(static_cast<unsigned char>(text.back())) || text.back() == '.');
        if (*at.unit && !plain)
            throw value_error{std::string("a plain number in ") + at.unit + ", the unit of its column"};
        value_list a = read_values(q, (text + at.unit).c_str());
        if (a.is_range())
            throw value_error{"one station per line, not a range"};
        return a;
    } catch (const value_error& e) {
        throw value_error{std::string(name) + " '" + shown(text) + "': " + e.message};
    }
}

// One cell of a station as a single value of its column's quantity.
value_list read_cell(const std::vector<std::string>& record, found_column at,
                     const station_column& column)
{
    const std::string text = cell_text_at(record, at.index);
    if (text.empty())
        throw value_error{std::string("no ") + column.name + " value"};
    return cell_value(text, at, column.name, column.q);
}

// Where an optional column stands in the header by any of its names (index header.size() where
// absent); throws usage_error for one given twice, under one name or two.
found_column find_optional_column(const std::vector<std::string>& header, const std::string& where,
                                  const optional_column& column)
{
    found_column found{header.size(), ""};
    for (const column_name& n : column.names) {
        if (!n.name)
            break;
        const std::size_t at = find_named_column(header, where, n.name);
        if (at == header.size())
            continue;
        if (found.index != header.size())
            throw usage_error(where + ": two '" + column.name + "' columns in the header ('" +
                              shown(trimmed(header[found.index])) + "' and '" +
                              shown(trimmed(header[at])) + "')");
        found = found_column{at, n.unit};
    }
    return found;
}

// An optional column's cell: empty when the file has no such column or the cell is blank.
std::optional<double> read_optional_cell(const std::vector<std::string>& record, found_column at,
                                         const optional_column& column)
{
    const std::string text = cell_text_at(record, at.index);
    if (text.empty())
        return std::nullopt;
    return cell_value(text, at, column.name, column.q).first();
}

// Where the optional columns stand in the header (header.size() where absent): the rule and the
// ground system of each station, in place of the command line's.
struct judging_columns {
    std::size_t rule, radials, radial_length;
};

judging_columns find_judging_columns(const std::vector<std::string>& header, const std::string& where)
{
    return judging_columns{find_named_column(header, where, "rule"),
                           find_named_column(header, where, "radials"),
                           find_named_column(header, where, "radial_length")};
}

// A station's judging: the command line's, with each optional cell that holds a value in its
// place.
judging judging_of(const std::vector<std::string>& record, const judging_columns& at,
                   const judging& defaults)
{
    judging j = defaults;
    auto cell = [&](std::size_t index) { return cell_text_at(record, index); };
    auto read = [&](std::size_t index, const char* name, auto reader, auto& field) {
        const std::string text = cell(index);
        if (text.empty())
            return false;
        try {
            field = reader(text.c_str());
        } catch (const value_error& e) {
            throw value_error{std::string(name) + " '" + shown(text) + "': " + e.message};
        }
        return true;
    };
    read(at.rule, "rule", read_rule, j.judged_by);
    const bool radials = read(at.radials, "radials", read_radials, j.radials);
    read(at.radial_length, "radial_length", read_radial_length, j.radial_length);
    if (j.over_sea && (radials || !cell(at.radial_length).empty()))
        throw value_error{"radials given, but --over-sea uses Figure 8 as it stands"};
    return j;
}

} // namespace

int write_stations(const options& opts, sink& out, sink& err)
{
    const char* path = opts.stations->c_str();
    const judging& defaults = opts.judged;
    const format f = opts.output;
    const input_file in(path);
    const bool standard_input = in.is_standard_input();
    if (!in.file)
        throw usage_error("--stations " + shown(path) + ": " + std::strerror(errno));
    const std::string name = standard_input ? "standard input" : shown(path);

    csv_reader reader(in.file);
    std::vector<std::string> record;
    if (!reader.next(record)) {
        if (reader.read_error())
            throw usage_error("--stations " + shown(path) + ": " + std::strerror(reader.read_error()));
        throw usage_error(name + ": no header line (it needs the columns freq, height and power)");
    }
    found_columns index[3];
    if (reader.malformed()) // its quotes would hide the columns' names
        throw usage_error(name + ":" + std::to_string(reader.line()) +
                          ": the header: " + reader.malformed());
    find_columns(record, name + ":" + std::to_string(reader.line()), index);
    const judging_columns optional =
        find_judging_columns(record, name + ":" + std::to_string(reader.line()));
    const std::size_t header_cells = record.size();
    const std::string where = name + ":" + std::to_string(reader.line());
    found_column ground_at[3];
    for (int c = 0; c < 3; ++c)
        ground_at[c] = find_optional_column(record, where, ground_columns[c]);
    const found_column field_at = find_optional_column(record, where, known_field_column);
    groundwave_columns ground(opts.ground, true,
                              file_ground_columns{ground_at[0].index < header_cells,
                                                  ground_at[1].index < header_cells,
                                                  ground_at[2].index < header_cells});
    carried_columns carried =
        columns_to_carry(f, record,
                         {optional.rule, optional.radials, optional.radial_length, ground_at[0].index,
                          ground_at[1].index, ground_at[2].index, field_at.index});
    carried.add_columns(ground.names());

    row_writer writer(f, out);
    writer.add_columns(ground.names());
    carried.header(writer, out);
    int status = 0;
    while (!out.failed() && reader.next(record)) {
        try {
            check_record(reader, record, header_cells);
            const value_list freq =
                read_cell(record, cell_to_read(record, index[0]), station_columns[0]);
            const std::optional<double> known = read_optional_cell(record, field_at, known_field_column);
            const found_column height_cell = cell_to_read(record, index[1]);
            const bool no_height =
                height_cell.index >= record.size() || trimmed(record[height_cell.index]).empty();
            const value_list height = known && no_height
                                          ? read_values(quantity::height, default_height)
                                          : read_cell(record, height_cell, station_columns[1]);
            const value_list power =
                read_cell(record, cell_to_read(record, index[2]), station_columns[2]);
            try {
                check_height(height, freq.first(), freq.first());
            } catch (const value_error& e) {
                throw value_error{"height '" +
                                  (no_height ? std::string(default_height)
                                             : shown(trimmed(record[height_cell.index]))) +
                                  "': " + e.message};
            }
            const judging j = judging_of(record, optional, defaults);
            const antenna::evaluation ev =
                evaluate_station(freq.first(), typed_height(height.first(), height.unit(), freq.first()),
                                 power.first(), j.judged_by, ground_correction_at(j, freq.first()),
                                 known);
            if (!ground.asked()) {
                carried.row(writer, ev, record, out);
                continue;
            }
            station_ground own;
            own.conductivity_ms_m = read_optional_cell(record, ground_at[0], ground_columns[0]);
            own.permittivity = read_optional_cell(record, ground_at[1], ground_columns[1]);
            own.distance_km = read_optional_cell(record, ground_at[2], ground_columns[2]);
            ground.for_each_row(ev.freq_mhz, ev.field_1km, own,
                                [&](const std::vector<std::optional<double>>& extra) {
                                    carried.row(writer, ev, record, out, extra);
                                    return !out.failed();
                                });
        } catch (const value_error& e) {
            err.write("varnok: " + name + ":" + std::to_string(reader.line()) + ": " +
                      printable(e.message) + "\n");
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
