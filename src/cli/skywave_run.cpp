// The skywave's rows, the nighttime study's rows and the interference-free contour.
#include "cli/skywave_run.h"

#include "cli/columns.h"
#include "cli/coverage_run.h"
#include "cli/directional.h"
#include "cli/map_run.h"
#include "cli/night_file.h"
#include "cli/row_format.h"
#include "cli/shown_text.h"
#include "cli/sky_station.h"
#include "cli/sweep.h"
#include "coverage/horizontal_pattern.h"
#include "skywave/departure.h"
#include "units/measures.h"

#include <cmath>

namespace cli {
namespace {

using units::quantity;

// Fields to a ten-thousandth of a mV/m, as the rule's example gives them; dB to a hundredth and
// angles to a tenth, as the rule carries them.
constexpr const char* mv_m4 = "%.4f";
constexpr const char* db2 = "%.2f";
constexpr const char* deg1 = "%.1f";
constexpr const char* km2 = "%.2f";

const skywave::sky_point& pt(const row_sources& s) { return s.sky->point; }

// clang-format off
const column_spec sky_table[] = {
    {"distance_km", column_family::single, quantity::distance, "km", cell_kind::number, km2, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).path.distance_km); }},
    {"azimuth_deg", column_family::single, quantity::bearing, "deg", cell_kind::number, deg1, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).path.azimuth_deg); }},
    {"geomagnetic_latitude_deg", column_family::single, std::nullopt, "deg", cell_kind::number, deg1, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).geomagnetic_latitude_deg); }},
    {"angle1_deg", column_family::single, quantity::elevation, "deg", cell_kind::number, deg1, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).angles.curve1_deg); }},
    {"angle2_deg", column_family::single, quantity::elevation, "deg", cell_kind::number, deg1, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).angles.curve2_deg); }},
    {"angle3_deg", column_family::single, quantity::elevation, "deg", cell_kind::number, deg1, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).angles.curve3_deg); }},
    {"radiation_50_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, "%.2f", column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).radiation_50_mv_m); }},
    {"radiation_10_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, "%.2f", column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).radiation_10_mv_m); }},
    {"fc50_dbu", column_family::single, std::nullopt, "dBu", cell_kind::number, db2, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).fc50_dbu); }},
    {"fc10_dbu", column_family::single, std::nullopt, "dBu", cell_kind::number, db2, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).fc10_dbu); }},
    {"skywave_50_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, mv_m4, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).skywave_50_mv_m); }},
    {"skywave_10_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, mv_m4, column_group::field, nullptr,
     [](const row_sources& s, int) { return number_cell(pt(s).skywave_10_mv_m); }},
    {"method", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::field, nullptr,
     [](const row_sources& s, int) { return text_cell(*s.sky->method); }},
};

const night_row& nr(const row_sources& s) { return *s.night; }
const skywave::night_judgement* jd(const row_sources& s) { return s.night->judgement; }
const skywave::class_a_check* class_a(const row_sources& s)
{
    return jd(s) && jd(s)->class_a ? &*jd(s)->class_a : nullptr;
}

cell flag_of(bool v)
{
    cell c = verdict_cell(v);
    c.kind = cell_kind::flag;
    return c;
}

const column_spec night_table[] = {
    {"station", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return text_cell(*nr(s).station); }},
    {"other", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return nr(s).other ? text_cell(nr(s).other->label) : missing_cell(); }},
    {"separation_khz", column_family::single, std::nullopt, "kHz", cell_kind::count, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? count_cell(std::abs(jd(s)->separation_khz)) : missing_cell(); }},
    {"distance_km", column_family::single, quantity::distance, "km", cell_kind::number, km2, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? number_cell(jd(s)->distance_km) : missing_cell(); }},
    {"other_class", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return nr(s).other ? text_cell(skywave::class_name(nr(s).other->station_class)) : missing_cell(); }},
    {"skywave_10_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, mv_m4, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? number_cell(jd(s)->skywave_10_mv_m) : missing_cell(); }},
    {"interference_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, mv_m4, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? number_cell(jd(s)->interference_mv_m) : missing_cell(); }},
    {"other_limit_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, mv_m4, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? number_cell(jd(s)->other_limit.rss.limit_mv_m) : missing_cell(); }},
    {"other_limit_with_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, mv_m4, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? number_cell(jd(s)->other_limit_with.limit_mv_m) : missing_cell(); }},
    {"enters_rss", column_family::single, std::nullopt, "", cell_kind::flag, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? flag_of(jd(s)->enters_rss) : missing_cell(); }},
    {"class_a_contour_km", column_family::single, quantity::distance, "km", cell_kind::number, km2, column_group::study, nullptr,
     [](const row_sources& s, int) { return class_a(s) ? number_cell(class_a(s)->contour_toward_km) : missing_cell(); }},
    {"skywave_at_contour_uv_m", column_family::single, std::nullopt, "uV/m", cell_kind::number, "%.2f", column_group::study, nullptr,
     [](const row_sources& s, int) { return class_a(s) ? number_cell(class_a(s)->greatest_uv_m) : missing_cell(); }},
    {"permissible_uv_m", column_family::single, std::nullopt, "uV/m", cell_kind::number, "%g", column_group::study, nullptr,
     [](const row_sources& s, int) { return class_a(s) ? number_cell(class_a(s)->permissible_uv_m) : missing_cell(); }},
    {"night_ok", column_family::single, std::nullopt, "", cell_kind::flag, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return flag_of(jd(s) ? jd(s)->night_ok : nr(s).study->own_ok); }},
    {"nif_limit_mv_m", column_family::single, quantity::field, "mV/m", cell_kind::number, mv_m4, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? missing_cell() : number_cell(nr(s).study->own.rss.limit_mv_m); }},
    {"nif_stations", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return jd(s) ? missing_cell() : text_cell(nr(s).nif_stations); }},
};
// clang-format on

template <std::size_t N>
std::vector<column> columns_of(const column_spec (&table)[N], const options& opts)
{
    std::vector<column> all = cli::columns_of(table);
    if (opts.columns)
        all = chosen_columns(all, opts.columns->names, opts.columns->text);
    return all;
}

// How the angles were had, and the radiation.
std::string method_of(const options& opts, const std::string& radiation)
{
    return std::string("angles: ") +
           (opts.night.angles ? "given (--departure-angles)" : skywave::angles_method) + "; " +
           radiation;
}

// The file's stations but the proposed station's own record, where the file holds it under the
// same name: a change to a station is judged against the others.
std::vector<skywave::night_station> others_of(night_file& file, const options& opts)
{
    std::vector<skywave::night_station> others;
    for (skywave::night_station& s : file.stations)
        if (!opts.label || s.label != *opts.label)
            others.push_back(std::move(s));
    return others;
}

} // namespace

int run_skywave(const options& opts, sink& out, sink& err)
{
    const sky_station st = sky_station_of_options(opts, err, "station");
    const std::string method = method_of(opts, st.radiation_method);
    const skywave::night_station& s = st.station;
    std::vector<skywave::sky_point> points;
    if (opts.night.to) {
        const geo::site to = *opts.night.to;
        if (to.lat_deg == s.site.lat_deg && to.lon_deg == s.site.lon_deg)
            throw usage_error("--to " + geo::decimal_text(to) +
                              ": the receiving point is the station's own site");
        points.push_back(skywave::skywave_at(s.night, s.site, to, opts.night.angles));
    } else {
        for (std::int64_t a = 0; a < opts.azimuth->count(); ++a)
            for (std::int64_t d = 0; d < opts.ground.distance->count(); ++d)
                points.push_back(skywave::skywave_along(s.night, s.site,
                                                        coverage::normal_azimuth(opts.azimuth->at(a)),
                                                        opts.ground.distance->at(d)));
    }
    row_writer writer(opts.output, out, columns_of(sky_table, opts));
    writer.widen("method", method.size());
    writer.header();
    for (const skywave::sky_point& p : points) {
        if (out.failed())
            break;
        sky_row row{p, &method};
        row_sources sources;
        sources.sky = &row;
        writer.row(sources);
    }
    return 0;
}

void write_night_rows(const std::string& label, const std::vector<skywave::night_station>& stations,
                      const skywave::night_study& study, const options& opts, sink& out)
{
    row_writer writer(opts.output, out, columns_of(night_table, opts));
    writer.header();
    for (const skywave::night_judgement& j : study.judgements) {
        if (out.failed())
            return;
        night_row row{&label, &stations[j.other], &j, &study, {}};
        row_sources sources;
        sources.night = &row;
        writer.row(sources);
    }
    night_row own{&label, nullptr, nullptr, &study, {}};
    for (std::size_t i : study.own.rss.included)
        own.nif_stations +=
            (own.nif_stations.empty() ? "" : ";") + stations[study.own.signals[i].station].label;
    row_sources sources;
    sources.night = &own;
    writer.row(sources);
}

int run_night(const options& opts, sink& out, sink& err)
{
    const sky_station proposed = sky_station_of_options(opts, err, "proposed");
    night_file file = read_night_file(*opts.study, opts.rule, err);
    const std::vector<skywave::night_station> stations = others_of(file, opts);
    skywave::night_options how;
    how.method = opts.night.method;
    const skywave::night_study study = skywave::study_night(proposed.station, stations, how);

    write_night_rows(proposed.station.label, stations, study, opts, out);
    if (out.failed())
        return 1;
    return file.bad_lines ? 1 : 0;
}

int run_nif(const options& opts, sink& out, sink& err)
{
    const sweep s = make_sweep(opts);
    skywave::night_station proposed;
    proposed.label = opts.label.value_or("proposed");
    proposed.freq_khz = units::whole_khz(s.freq.first());
    proposed.site = *opts.site;
    night_file file = read_night_file(*opts.study, opts.rule, err);
    const std::vector<skywave::night_station> stations = others_of(file, opts);
    const skywave::night_limit limit =
        skywave::limit_from(proposed, stations, skywave::coverage_exclusion);
    if (!(limit.rss.limit_mv_m > 0.0))
        throw usage_error("--nif: no station of " + file.name +
                          " within 10 kHz at night, so no limit to find the contour of");
    // The contour of the limit, before those of --contour, carried by the contours' own runs.
    options contours = opts;
    contours.ground.contours.insert(contours.ground.contours.begin(),
                                    contour_value{limit.rss.limit_mv_m, nif_contour_name});
    const int status = contours.map ? write_map(contours, out, err) : run_contours(contours, out, err);
    return status ? status : file.bad_lines ? 1 : 0;
}

} // namespace cli
