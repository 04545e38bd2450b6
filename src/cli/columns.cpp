// The table of the station rows' columns, and finding a column by its name.
#include "cli/columns.h"

#include "cli/output.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "text/station_precision.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace cli {

cell number_cell(double v)
{
    cell c;
    c.number = v;
    return c;
}

cell number_cell(const std::optional<double>& v)
{
    cell c = number_cell(v.value_or(0.0));
    c.present = v.has_value();
    return c;
}

cell missing_cell() { return number_cell(std::nullopt); }

cell count_cell(int n)
{
    cell c = number_cell(double(n));
    c.kind = cell_kind::count;
    return c;
}

cell verdict_cell(bool reached)
{
    cell c;
    c.kind = cell_kind::verdict;
    c.verdict = reached;
    return c;
}

cell rule_cell(antenna::rule r)
{
    cell c;
    c.kind = cell_kind::rule;
    c.judged_by = r;
    return c;
}

cell text_cell(std::string t)
{
    cell c;
    c.kind = cell_kind::text;
    c.text = std::move(t);
    return c;
}

namespace {

using text::data_value;
using text::format_of;
using units::quantity;

// The screen's precision: the data row's formats, the class box's whole mV/m and its metres to
// one decimal; the ground correction to the tenth of its published table.
constexpr const char* to_whole = "%.0f";
constexpr const char* to_tenth = "%.1f";
// The ground wave's numbers, to four figures.
constexpr const char* four_figures = "%.4g";
// A contour's distance, to a fixed 10 m, so that a column of them lines up.
constexpr const char* hundredth_km = "%.2f";

const antenna::evaluation& evaluation_of(const row_sources& s) { return *s.station; }
const antenna::class_evaluation& of_class(const row_sources& s, int k) { return s.station->classes[k]; }
const groundwave_values& groundwave_of(const row_sources& s) { return *s.ground; }

// clang-format off
const column_spec station_table[] = {
    {"freq_mhz", column_family::single, quantity::freq, "MHz", cell_kind::number, format_of(data_value::freq),
     column_group::station, "freq", [](const row_sources& s, int) { return number_cell(evaluation_of(s).freq_mhz); }},
    {"height_wl", column_family::single, quantity::height, "wl", cell_kind::number, format_of(data_value::wl),
     column_group::station, "height", [](const row_sources& s, int) { return number_cell(evaluation_of(s).height.wl); }},
    {"height_ft", column_family::single, quantity::height, "ft", cell_kind::number, format_of(data_value::ft),
     column_group::station, "height", [](const row_sources& s, int) { return number_cell(evaluation_of(s).height.ft); }},
    {"height_m", column_family::single, quantity::height, "m", cell_kind::number, format_of(data_value::m),
     column_group::station, "height", [](const row_sources& s, int) { return number_cell(evaluation_of(s).height.m); }},
    {"height_deg", column_family::single, quantity::height, "deg", cell_kind::number, format_of(data_value::deg),
     column_group::station, "height", [](const row_sources& s, int) { return number_cell(evaluation_of(s).height.deg); }},
    {"power_kw", column_family::single, quantity::power, "kW", cell_kind::number, format_of(data_value::pwr),
     column_group::station, "power", [](const row_sources& s, int) { return number_cell(evaluation_of(s).power_kw); }},
    {"figure8_1kw_1km", column_family::single, quantity::field, "mV/m", cell_kind::number, nullptr,
     column_group::field, nullptr, [](const row_sources& s, int) { return number_cell(evaluation_of(s).figure8_1kw_1km); }},
    {"ground_correction", column_family::single, quantity::field, "mV/m", cell_kind::number, to_tenth,
     column_group::field, nullptr, [](const row_sources& s, int) { return number_cell(evaluation_of(s).ground_correction); }},
    {"field_1kw_1km", column_family::single, quantity::field, "mV/m", cell_kind::number, nullptr,
     column_group::field, nullptr, [](const row_sources& s, int) { return number_cell(evaluation_of(s).field_1kw_1km); }},
    {"field_1km", column_family::single, quantity::field, "mV/m", cell_kind::number, nullptr,
     column_group::field, "field_1km", [](const row_sources& s, int) { return number_cell(evaluation_of(s).field_1km); }},
    {"field_1mi", column_family::single, quantity::field, "mV/m", cell_kind::number, format_of(data_value::field_1mi),
     column_group::field, nullptr, [](const row_sources& s, int) { return number_cell(evaluation_of(s).field_1mi); }},
    {"rule", column_family::single, std::nullopt, "", cell_kind::rule, nullptr,
     column_group::station, "rule", [](const row_sources& s, int) { return rule_cell(evaluation_of(s).judged_by); }},
    // Each class's, named after the class's key: a_min_field, bd_min_field, ...
    {"min_field", column_family::per_class, quantity::field, "mV/m", cell_kind::number, to_whole,
     column_group::station_class, nullptr, [](const row_sources& s, int k) { return number_cell(of_class(s, k).min_field); }},
    {"field_ok", column_family::per_class, std::nullopt, "", cell_kind::verdict, nullptr,
     column_group::station_class, nullptr, [](const row_sources& s, int k) { return verdict_cell(of_class(s, k).field_ok); }},
    {"min_height_m", column_family::per_class, quantity::height, "m", cell_kind::number, to_tenth,
     column_group::station_class, nullptr, [](const row_sources& s, int k) { return number_cell(of_class(s, k).min_height_m); }},
    {"min_height_ft", column_family::per_class, quantity::height, "ft", cell_kind::number, to_tenth,
     column_group::station_class, nullptr, [](const row_sources& s, int k) { return number_cell(of_class(s, k).min_height_ft); }},
    {"height_ok", column_family::per_class, std::nullopt, "", cell_kind::verdict, nullptr,
     column_group::station_class, nullptr, [](const row_sources& s, int k) {
         return of_class(s, k).height_judged ? verdict_cell(of_class(s, k).height_ok) : missing_cell(); }},
    {"ok", column_family::per_class, std::nullopt, "", cell_kind::verdict, nullptr,
     column_group::station_class, nullptr, [](const row_sources& s, int k) { return verdict_cell(of_class(s, k).ok); }},
    {"field_height_m", column_family::per_class, quantity::height, "m", cell_kind::number, to_tenth,
     column_group::station_class, nullptr, [](const row_sources& s, int k) { return number_cell(of_class(s, k).field_height_m); }},
};

const column_spec groundwave_table[] = {
    {"conductivity_ms_m", column_family::single, quantity::conductivity, "mS/m", cell_kind::number, four_figures,
     column_group::field, "conductivity", [](const row_sources& s, int) { return number_cell(groundwave_of(s).conductivity_ms_m); }},
    {"permittivity", column_family::single, quantity::permittivity, "", cell_kind::number, four_figures,
     column_group::field, "permittivity", [](const row_sources& s, int) { return number_cell(groundwave_of(s).permittivity); }},
    {"path", column_family::single, std::nullopt, "", cell_kind::text, nullptr,
     column_group::field, nullptr, [](const row_sources& s, int) { return text_cell(groundwave_of(s).path); }},
    {"path_method", column_family::single, std::nullopt, "", cell_kind::text, nullptr,
     column_group::field, nullptr, [](const row_sources& s, int) { return text_cell(groundwave_of(s).path_method); }},
    {"distance_km", column_family::single, quantity::distance, "km", cell_kind::number, four_figures,
     column_group::field, "distance", [](const row_sources& s, int) { return number_cell(groundwave_of(s).distance_km); }},
    {"groundwave_db", column_family::single, std::nullopt, "dB", cell_kind::number, four_figures,
     column_group::field, nullptr, [](const row_sources& s, int) { return number_cell(groundwave_of(s).groundwave_db); }},
    {"field_at_distance", column_family::single, quantity::field, "mV/m", cell_kind::number, four_figures,
     column_group::field, nullptr, [](const row_sources& s, int) { return number_cell(groundwave_of(s).field_at_distance); }},
    {"contour_V_km", column_family::per_contour, quantity::distance, "km", cell_kind::number, hundredth_km,
     column_group::field, nullptr, [](const row_sources& s, int i) { return number_cell(groundwave_of(s).contour_km.at(i)); }},
};
// clang-format on

const column_spec& groundwave_spec(const char* name)
{
    for (const column_spec& c : groundwave_table)
        if (std::strcmp(c.name, name) == 0)
            return c;
    throw std::logic_error(std::string("no ground-wave column ") + name);
}

std::string class_column_name(int k, const column_spec& spec)
{
    return std::string(antenna::station_classes[k].key) + "_" + spec.name;
}

bool starts_with_case(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

const std::vector<column>& station_columns()
{
    static const std::vector<column> columns = [] {
        std::vector<column> all;
        for (const column_spec& spec : station_table)
            if (spec.family == column_family::single)
                all.push_back(column{&spec, 0, spec.name});
        for (int k = 0; k < antenna::class_count; ++k)
            for (const column_spec& spec : station_table)
                if (spec.family == column_family::per_class)
                    all.push_back(column{&spec, k, class_column_name(k, spec)});
        return all;
    }();
    return columns;
}

std::vector<column> groundwave_columns_of(bool distance, const std::vector<std::string>& contours_typed,
                                          bool mixed_path)
{
    std::vector<column> columns;
    if (mixed_path)
        for (const char* name : {"path", "path_method"})
            columns.push_back(column{&groundwave_spec(name), 0, name});
    else
        for (const char* name : {"conductivity_ms_m", "permittivity"})
            columns.push_back(column{&groundwave_spec(name), 0, name});
    if (distance)
        for (const char* name : {"distance_km", "groundwave_db", "field_at_distance"})
            columns.push_back(column{&groundwave_spec(name), 0, name});
    for (std::size_t i = 0; i < contours_typed.size(); ++i)
        columns.push_back(
            column{&groundwave_spec("contour_V_km"), int(i), "contour_" + contours_typed[i] + "_km"});
    return columns;
}

const column_spec* station_column_named(std::string_view name)
{
    for (const column_spec& spec : station_table) {
        if (spec.family == column_family::single && same_name(name, spec.name))
            return &spec;
        if (spec.family == column_family::per_class)
            for (int k = 0; k < antenna::class_count; ++k)
                if (same_name(name, class_column_name(k, spec)))
                    return &spec;
    }
    for (const column_spec& spec : groundwave_table) {
        // A file's own path column (a file's path, say) is carried as it was before mixed paths.
        if (std::strcmp(spec.name, "path") == 0)
            continue;
        if (spec.family == column_family::single && same_name(name, spec.name))
            return &spec;
        const std::string_view head = "contour_", tail = "_km";
        if (spec.family == column_family::per_contour && name.size() > head.size() + tail.size() &&
            starts_with_case(name, head) && same_name(name.substr(name.size() - tail.size()), tail))
            return &spec;
    }
    for (const column& c : ground_system_columns())
        if (same_name(name, c.name))
            return c.spec;
    return nullptr;
}

std::vector<column> chosen_columns(const std::vector<column>& all, const std::vector<std::string>& names,
                                   const std::string& option_text)
{
    std::vector<column> chosen;
    for (const std::string& name : names) {
        const column* found = nullptr;
        for (const column& c : all)
            if (c.name == name)
                found = &c;
        if (!found)
            throw option_error("columns", option_text,
                               "no column '" + printable_cut(name) + "' in these rows");
        chosen.push_back(*found);
    }
    return chosen;
}

std::string table_number(const column& c, double v)
{
    if (c.spec->table_text)
        return c.spec->table_text(v);
    const char* format = c.spec->table_format;
    if (!format && c.spec->quantity)
        format = units::facts_of(*c.spec->quantity).table_format;
    // A fixed-point format of a large number is as long as its digits: size the text to it.
    const char* f = format ? format : "%g";
    const int length = std::snprintf(nullptr, 0, f, v);
    std::string text(std::size_t(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, f, v);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace cli

namespace cli {
namespace {

const antenna::ground_system& system_of(const row_sources& s) { return *s.ground_system; }

// clang-format off
const column_spec ground_system_table[] = {
    {"radials", column_family::single, std::nullopt, "", cell_kind::count, nullptr,
     column_group::ground_system, "radials", [](const row_sources& s, int) {
         return system_of(s).over_sea ? missing_cell() : count_cell(system_of(s).radials); }},
    {"radial_length", column_family::single, quantity::radial_length, "", cell_kind::text, nullptr,
     column_group::ground_system, "radial_length", [](const row_sources& s, int) {
         const antenna::radial_length& length = system_of(s).length;
         if (system_of(s).over_sea)
             return missing_cell();
         const units::unit& u = units::facts_of(quantity::height).units[static_cast<int>(length.unit)];
         return text_cell(shortest(length.value) + u.name); }},
    {"over_sea", column_family::single, std::nullopt, "", cell_kind::flag, nullptr,
     column_group::ground_system, "over_sea", [](const row_sources& s, int) {
         cell c = verdict_cell(system_of(s).over_sea);
         c.kind = cell_kind::flag;
         return c; }},
};

const column_spec carried_spec{"", column_family::carried, std::nullopt, "", cell_kind::text, nullptr,
                               column_group::carried, nullptr, [](const row_sources& s, int i) {
                                   const std::vector<std::string>& record = *s.record;
                                   return text_cell(std::size_t(i) < record.size() ? record[i] : std::string());
                               }};
// clang-format on

} // namespace

std::vector<column> ground_system_columns()
{
    std::vector<column> columns;
    for (const column_spec& spec : ground_system_table)
        columns.push_back(column{&spec, 0, spec.name});
    return columns;
}

column carried_column(int record_index, std::string name)
{
    return column{&carried_spec, record_index, std::move(name)};
}

} // namespace cli
