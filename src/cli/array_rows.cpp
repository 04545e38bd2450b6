// The array's columns and its rows.
#include "cli/array_rows.h"

#include "station/directional_station.h"

namespace cli {
namespace {

using units::quantity;

// Angles to the tenth of a degree the rule asks them to (73.150(b)(6)), fields to the hundredth
// of a mV/m its own tables give.
constexpr const char* angle_format = "%.1f";
constexpr const char* array_field_format = "%.2f";

const array_row& row_of(const row_sources& s) { return *s.array; }
const array::elevation_figures& figures_of(const row_sources& s) { return s.array->figures; }

// The row's RMS judged by its class, where the row is judged and the rule judges it.
std::optional<station::rms_judgement> judgement_of(const row_sources& s)
{
    const array_row& r = row_of(s);
    if (!r.judged)
        return std::nullopt;
    return station::judge_rms(*r.station, r.judged->station_class, r.judged->judged_by, r.figures);
}

cell field_cell(double v) { return number_cell(v); }

// clang-format off
const column_spec figure_table[] = {
    {"elevation_deg", column_family::single, quantity::elevation, "deg", cell_kind::number, angle_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return number_cell(figures_of(s).elevation_deg); }},
    {"k", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format, column_group::array,
     nullptr, [](const row_sources& s, int) { return field_cell(figures_of(s).k); }},
    {"e_rss", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format, column_group::array,
     nullptr, [](const row_sources& s, int) { return field_cell(figures_of(s).e_rss); }},
    {"q", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format, column_group::array,
     nullptr, [](const row_sources& s, int) { return field_cell(figures_of(s).q); }},
    {"rms_theoretical", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return field_cell(figures_of(s).rms_theoretical); }},
    {"rms_standard", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return field_cell(figures_of(s).rms_standard); }},
    {"rms_augmented", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return number_cell(figures_of(s).rms_augmented); }},
    {"rms_from_power", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format,
     column_group::array, nullptr, [](const row_sources& s, int) {
         return field_cell(station::rms_from_power(*row_of(s).station, figures_of(s))); }},
    {"power_kw", column_family::single, quantity::power, "kW", cell_kind::number, nullptr, column_group::array,
     nullptr, [](const row_sources& s, int) { return number_cell(row_of(s).station->power_kw); }},
    {"class", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::array, nullptr,
     [](const row_sources& s, int) {
         const array_row& r = row_of(s);
         return r.judged ? text_cell(antenna::facts_of(r.judged->station_class).name) : missing_cell(); }},
    {"rms_minimum", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format,
     column_group::array, nullptr, [](const row_sources& s, int) {
         const std::optional<station::rms_judgement> j = judgement_of(s);
         return j ? number_cell(j->minimum_mv_m) : missing_cell(); }},
    {"rms_ok", column_family::single, std::nullopt, "", cell_kind::verdict, nullptr, column_group::array, nullptr,
     [](const row_sources& s, int) {
         const std::optional<station::rms_judgement> j = judgement_of(s);
         return j ? verdict_cell(j->ok) : missing_cell(); }},
};

const column_spec field_table[] = {
    {"elevation_deg", column_family::single, quantity::elevation, "deg", cell_kind::number, angle_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return number_cell(figures_of(s).elevation_deg); }},
    {"azimuth_deg", column_family::single, quantity::bearing, "deg", cell_kind::number, angle_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return number_cell(row_of(s).azimuth_deg); }},
    {"theoretical", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return field_cell(row_of(s).theoretical); }},
    {"standard", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return field_cell(row_of(s).standard); }},
    {"augmented", column_family::single, quantity::field, "mV/m", cell_kind::number, array_field_format,
     column_group::array, nullptr, [](const row_sources& s, int) { return number_cell(row_of(s).augmented); }},
};
// clang-format on

bool named(const column_spec& c, const char* name) { return std::string(c.name) == name; }

template <std::size_t n>
std::vector<column> columns_of(const column_spec (&table)[n], bool augmented, bool judged)
{
    std::vector<column> all;
    for (const column_spec& spec : table) {
        if (!augmented && (named(spec, "rms_augmented") || named(spec, "augmented")))
            continue;
        if (!judged && (named(spec, "class") || named(spec, "rms_minimum") || named(spec, "rms_ok")))
            continue;
        all.push_back(column{&spec, 0, spec.name});
    }
    return all;
}

} // namespace

std::vector<column> array_figure_columns(bool augmented, bool judged)
{
    return columns_of(figure_table, augmented, judged);
}

std::vector<column> array_field_columns(bool augmented)
{
    return columns_of(field_table, augmented, false);
}

std::vector<column> every_array_column()
{
    std::vector<column> all = array_figure_columns(true, true);
    for (const column& c : array_field_columns(true))
        all.push_back(c);
    return all;
}

array_row figures_row(const directional_station& s, std::optional<array_judging> judged,
                      double elevation_deg)
{
    array_row r;
    r.station = &s;
    r.judged = judged;
    r.figures = station::figures_at(s, elevation_deg);
    return r;
}

void for_each_figures_row(const directional_station& s, std::optional<array_judging> judged,
                          const value_list& elevations, const array_row_sink& row)
{
    for (std::int64_t e = 0; e < elevations.count(); ++e) {
        const array_row r = figures_row(s, judged, elevations.at(e));
        row_sources sources;
        sources.array = &r;
        if (!row(sources))
            return;
    }
}

void for_each_field_row(const directional_station& s, const value_list& elevations,
                        const value_list& azimuths, const array_row_sink& row)
{
    for (std::int64_t e = 0; e < elevations.count(); ++e) {
        array_row r;
        r.station = &s;
        r.figures.elevation_deg = elevations.at(e);
        const array::standard_cut standard = s.standard.at_elevation(r.figures.elevation_deg);
        std::optional<array::augmented_cut> augmented;
        if (s.augmented)
            augmented = s.augmented->at_elevation(r.figures.elevation_deg);
        for (std::int64_t a = 0; a < azimuths.count(); ++a) {
            r.azimuth_deg = azimuths.at(a);
            r.theoretical = standard.theoretical_field(r.azimuth_deg);
            r.standard = standard.field(r.azimuth_deg);
            if (augmented)
                r.augmented = augmented->field(r.azimuth_deg);
            row_sources sources;
            sources.array = &r;
            if (!row(sources))
                return;
        }
    }
}

} // namespace cli
