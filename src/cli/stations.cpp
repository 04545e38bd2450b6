// Reading a stations file record by record.
#include "cli/stations.h"

#include "cli/columns.h"
#include "cli/file_schemas.h"
#include "cli/ground_system_text.h"
#include "cli/groundwave_rows.h"
#include "cli/known_field.h"
#include "cli/options.h"
#include "cli/quantity_reader.h"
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

// Where one of a station's inputs stands in the header, and the unit of its plain numbers: ""
// under the input's own name, whose cells give their units; the column's unit under the name of
// one of varnok's output columns.
struct found_column {
    std::size_t index;
    const char* unit;
};

// The header's columns for one input: its own name alone, or every name of varnok's output that
// the header has for it (varnok's CSV has the height four times).
struct found_columns {
    std::vector<found_column> at;
};

// An input of a stations file and the names its column may have.
struct station_input {
    const char* name;
    quantity q;
    std::vector<std::string> names; // its own first
    std::vector<const char*> units; // the unit of each name's plain numbers ("" for its own)

    station_input(const char* input, quantity of) : name(input), q(of)
    {
        std::vector<column> read_back;
        for (const std::vector<column>& columns : {station_columns(), groundwave_columns_of(true, {})})
            for (const column& c : columns)
                if (c.spec->read_back_as && std::strcmp(c.spec->read_back_as, input) == 0 &&
                    c.name != input)
                    read_back.push_back(c);
        // In the order of the quantity's units, so that of cells as short as each other the
        // first unit's is read.
        auto rank = [&](const column& c) {
            std::size_t r = 0;
            for (const units::unit& u : units::facts_of(q)) {
                if (std::strcmp(u.name, c.spec->unit) == 0)
                    break;
                ++r;
            }
            return r;
        };
        std::stable_sort(read_back.begin(), read_back.end(),
                         [&](const column& a, const column& b) { return rank(a) < rank(b); });
        names.push_back(input);
        units.push_back("");
        for (const column& c : read_back) {
            names.push_back(c.name);
            units.push_back(c.spec->unit);
        }
    }
};

const station_input& freq_input()
{
    static const station_input input("freq", quantity::freq);
    return input;
}
const station_input& height_input()
{
    static const station_input input("height", quantity::height);
    return input;
}
const station_input& power_input()
{
    static const station_input input("power", quantity::power);
    return input;
}

// Where a station's required input stands in the file's header; throws usage_error for a missing
// or doubled one.
found_columns find_columns(const schema_reader& file, const station_input& input)
{
    const std::vector<std::string>& header = file.header();
    const std::string& where = file.where();
    found_columns found;
    for (std::size_t n = 0; n < input.names.size(); ++n) {
        const std::size_t at = column_index(header, where, input.names[n]);
        if (at == header.size())
            continue;
        // Its own name beside one of varnok's: two values of one station, neither to be dropped
        // quietly. varnok's several (the height in four units) are one value, as given and
        // converted.
        const bool own_name_found = !found.at.empty() && !*found.at[0].unit;
        if (own_name_found)
            throw usage_error(where + ": two '" + input.name + "' columns in the header ('" +
                              printable_cut(trimmed(header[found.at[0].index])) + "' and '" +
                              printable_cut(trimmed(header[at])) + "')");
        found.at.push_back(found_column{at, input.units[n]});
    }
    if (found.at.empty())
        file.refuse_missing(input.name);
    return found;
}

// The cell a record's quantity is read from. Of several (the height of varnok's CSV in four
// units) the one written in the fewest characters is the value as it was given, the others
// having been converted from it, so reading it gives the station back exactly.
found_column cell_to_read(const std::vector<std::string>& record, const found_columns& found)
{
    found_column best = found.at[0];
    std::size_t best_length = std::string::npos;
    for (const found_column& f : found.at) {
        const std::size_t length = f.index < record.size() ? trimmed(record[f.index]).size() : 0;
        if (length > 0 && length < best_length)
            best = f, best_length = length;
    }
    return best;
}

// The header's other columns, carried into the rows: every named column but the stations'
// inputs and those varnok writes itself (a CSV of varnok's read back gets its numbers anew,
// once); throws usage_error for a name given twice.
std::vector<column> columns_to_carry(const std::vector<std::string>& header, const std::string& where,
                                     const std::vector<std::size_t>& read_too)
{
    std::vector<column> carried;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name = trimmed(header[i]);
        bool used = name.empty() || std::find(read_too.begin(), read_too.end(), i) != read_too.end();
        for (const station_input* input : {&freq_input(), &height_input(), &power_input()})
            for (const std::string& n : input->names)
                used = used || names_column(name, n.c_str());
        used = used || station_column_named(name);
        if (used)
            continue;
        // Two columns of one name would be two keys of one JSON object, the first one lost.
        for (const column& c : carried)
            if (names_column(c.name, name.c_str()))
                throw usage_error(where + ": two '" + printable_cut(name) + "' columns in the header");
        carried.push_back(carried_column(int(i), name));
    }
    return carried;
}

// A cell that holds text as a single value of quantity q (a plain number in at.unit where its
// column's name gives one); throws value_error naming the column.
value_list cell_value(const std::string& text, found_column at, const char* name, quantity q)
{
    refuse_nul(text, name, stations_schema().nul);
    try {
        // Under a name with its unit the cell is a plain number in that unit.
        const bool plain = !text.empty() &&
                           (std::isdigit(static_cast<unsigned char>(text.back())) || text.back() == '.');
        if (*at.unit && !plain)
            throw value_error{std::string("a plain number in ") + at.unit + ", the unit of its column"};
        value_list a = read_values(q, (text + at.unit).c_str());
        if (a.is_range())
            throw value_error{one_station_a_line};
        return a;
    } catch (const value_error& e) {
        throw value_error{std::string(name) + " '" + printable_cut(text) + "': " + e.message};
    }
}

// One cell of a station as a single value of its input's quantity.
value_list read_cell(const std::vector<std::string>& record, found_column at, const station_input& input)
{
    const std::string text = cell_text(record, at.index);
    if (text.empty())
        throw value_error{std::string("no ") + input.name + " value"};
    return cell_value(text, at, input.name, input.q);
}

// Where an optional input stands in the header by any of its names (index header.size() where
// absent); throws usage_error for one given twice, under one name or two.
found_column find_optional_column(const std::vector<std::string>& header, const std::string& where,
                                  const station_input& input)
{
    found_column found{header.size(), ""};
    for (std::size_t n = 0; n < input.names.size(); ++n) {
        const std::size_t at = column_index(header, where, input.names[n]);
        if (at == header.size())
            continue;
        if (found.index != header.size())
            throw usage_error(where + ": two '" + input.name + "' columns in the header ('" +
                              printable_cut(trimmed(header[found.index])) + "' and '" +
                              printable_cut(trimmed(header[at])) + "')");
        found = found_column{at, input.units[n]};
    }
    return found;
}

// An optional input's cell: empty when the file has no such column or the cell is blank.
std::optional<double> read_optional_cell(const std::vector<std::string>& record, found_column at,
                                         const station_input& input)
{
    const std::string text = cell_text(record, at.index);
    if (text.empty())
        return std::nullopt;
    return cell_value(text, at, input.name, input.q).first();
}

// Inputs a file may have for the ground wave: the station's ground and a distance, by the
// quantity's name or varnok's output's; and a known field at 1 km for its power, instead of
// Figure 8's at its height (which it may then leave out).
const station_input (&ground_inputs())[3]
{
    static const station_input inputs[3] = {{"conductivity", quantity::conductivity},
                                            {"permittivity", quantity::permittivity},
                                            {"distance", quantity::distance}};
    return inputs;
}
const station_input& known_field_input()
{
    static const station_input input("field_1km", quantity::field);
    return input;
}

// Where the optional columns stand in the header (header.size() where absent): the rule and the
// ground system of each station, in place of the command line's.
struct judging_columns {
    std::size_t rule, radials, radial_length, over_sea;
    // Whether the file gives its stations' ground systems, which its rows then name.
    bool name_ground_systems(std::size_t header_cells) const
    {
        return radials < header_cells || radial_length < header_cells || over_sea < header_cells;
    }
};

judging_columns find_judging_columns(const std::vector<std::string>& header, const std::string& where)
{
    return judging_columns{column_index(header, where, "rule"),
                           column_index(header, where, "radials"),
                           column_index(header, where, "radial_length"),
                           column_index(header, where, "over_sea")};
}

// A station's rule and ground system: the command line's, with each optional cell that holds a
// value in its place.
struct station_judging {
    antenna::rule rule;
    given_ground_system ground_system;
};

station_judging judging_of(const std::vector<std::string>& record, const judging_columns& at,
                           const station_judging& defaults)
{
    station_judging j = defaults;
    antenna::ground_system& g = j.ground_system.system;
    auto cell = [&](std::size_t index) { return cell_text(record, index); };
    auto read = [&](std::size_t index, const char* name, auto reader, auto& field) {
        const std::string text = cell(index);
        if (text.empty())
            return false;
        try {
            field = reader(text.c_str());
        } catch (const value_error& e) {
            throw value_error{std::string(name) + " '" + printable_cut(text) + "': " + e.message};
        }
        return true;
    };
    read(at.rule, "rule", read_rule, j.rule);
    const bool radials = read(at.radials, "radials", read_radials, g.radials);
    if (read(at.radial_length, "radial_length", read_radial_length, g.length))
        j.ground_system.length_typed = cell(at.radial_length);
    const bool over_sea_cell = read(at.over_sea, "over_sea", read_over_sea, g.over_sea);
    if (g.over_sea && (radials || !cell(at.radial_length).empty()))
        throw value_error{over_sea_cell ? "radials given, but over sea Figure 8 is used as it stands"
                                        : "radials given, but --over-sea uses Figure 8 as it stands"};
    return j;
}

} // namespace

int write_stations(const options& opts, sink& out, sink& err)
{
    const station_judging defaults{opts.rule, opts.ground_system};
    const format f = opts.output;
    // Its inputs stand under varnok's output names too: the reader finds them below.
    schema_reader file(stations_schema(), *opts.stations, false);
    const std::string& where = file.where();
    const std::vector<std::string>& header = file.header();
    const found_columns freq_at = find_columns(file, freq_input());
    const found_columns height_at = find_columns(file, height_input());
    const found_columns power_at = find_columns(file, power_input());
    const judging_columns optional = find_judging_columns(header, where);
    const std::size_t header_cells = header.size();
    found_column ground_at[3];
    for (int c = 0; c < 3; ++c)
        ground_at[c] = find_optional_column(header, where, ground_inputs()[c]);
    const found_column field_at = find_optional_column(header, where, known_field_input());
    groundwave_rows ground(opts.ground, true,
                           file_ground_columns{ground_at[0].index < header_cells,
                                               ground_at[1].index < header_cells,
                                               ground_at[2].index < header_cells});
    std::vector<column> columns =
        columns_to_carry(header, where,
                         {optional.rule, optional.radials, optional.radial_length, optional.over_sea,
                          ground_at[0].index, ground_at[1].index, ground_at[2].index, field_at.index});
    if (opts.ground.path)
        for (const column& c : columns)
            if (names_column(c.name, "path"))
                throw usage_error(where + ": a '" + printable_cut(c.name) +
                                  "' column beside --path, whose own column the rows have: rename "
                                  "the file's");
    columns.insert(columns.end(), station_columns().begin(), station_columns().end());
    columns.insert(columns.end(), ground.columns().begin(), ground.columns().end());
    if (opts.ground_system_given || optional.name_ground_systems(header_cells)) {
        const std::vector<column> system = ground_system_columns();
        columns.insert(columns.end(), system.begin(), system.end());
    }
    if (opts.columns)
        columns = chosen_columns(columns, opts.columns->names, opts.columns->text);

    row_writer writer(f, out, columns);
    writer.widen("path", ground.path_width());
    writer.header();
    int status = 0;
    while (!out.failed() && file.next()) {
        const std::vector<std::string>& record = file.record();
        try {
            file.check_record();
            const value_list freq = read_cell(record, cell_to_read(record, freq_at), freq_input());
            const std::optional<double> known =
                read_optional_cell(record, field_at, known_field_input());
            const found_column height_cell = cell_to_read(record, height_at);
            const bool no_height =
                height_cell.index >= record.size() || trimmed(record[height_cell.index]).empty();
            const value_list height = known && no_height
                                          ? read_values(quantity::height, default_height)
                                          : read_cell(record, height_cell, height_input());
            const value_list power = read_cell(record, cell_to_read(record, power_at), power_input());
            try {
                check_height(height, freq.first(), freq.first());
            } catch (const value_error& e) {
                throw value_error{"height '" +
                                  (no_height ? std::string(default_height)
                                             : printable_cut(trimmed(record[height_cell.index]))) +
                                  "': " + e.message};
            }
            const station_judging j = judging_of(record, optional, defaults);
            const antenna::evaluation chart =
                evaluate_station(freq.first(), typed_height(height.first(), height.unit(), freq.first()),
                                 power.first(), j.rule,
                                 checked_correction(j.ground_system, freq.first()), known);
            // A station known by its field without a height is judged on its field alone.
            const antenna::evaluation ev =
                known && no_height ? antenna::judged_on_field_alone(chart) : chart;
            row_sources row{&ev, nullptr, &j.ground_system.system, &record};
            if (!ground.wanted()) {
                writer.row(row);
                continue;
            }
            station_ground own;
            own.conductivity_ms_m = read_optional_cell(record, ground_at[0], ground_inputs()[0]);
            own.permittivity = read_optional_cell(record, ground_at[1], ground_inputs()[1]);
            own.distance_km = read_optional_cell(record, ground_at[2], ground_inputs()[2]);
            ground.for_each_row(ev.freq_mhz, ev.field_1km, own, [&](const groundwave_values& values) {
                row.ground = &values;
                writer.row(row);
                return !out.failed();
            });
        } catch (const value_error& e) {
            err.write("varnok: " + file.at_line(printable(e.message)) + "\n");
            status = 1;
        }
    }
    if (const std::string why = file.stop_message(); !why.empty()) {
        err.write("varnok: " + why + "\n");
        status = 1;
    }
    return status;
}

} // namespace cli
