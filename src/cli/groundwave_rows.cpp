// Reading the ground-wave options and filling their columns.
#include "cli/groundwave_rows.h"

#include "cli/shown_text.h"

#include <algorithm>
#include <cstring>

namespace cli {
namespace {

// A ground-wave column asked for without the ground's conductivity.
usage_error no_conductivity(bool for_stations_file)
{
    return usage_error(for_stations_file
                           ? "the ground wave needs the ground's conductivity: a conductivity column, "
                             "--conductivity (mS/m) or --sea"
                           : "the ground wave needs the ground's --conductivity (mS/m), or --sea");
}

} // namespace

groundwave_rows::groundwave_rows(const ground_options& g, bool for_stations_file,
                                 file_ground_columns file)
{
    wanted_ = g.distance || !g.contours.empty() || file.distance;
    if (!wanted_) {
        if (g.conductivity || g.permittivity || g.sea || file.conductivity || file.permittivity)
            throw usage_error(
                for_stations_file
                    ? "the conductivity, permittivity and --sea are the ground of a distance or "
                      "--contour: give a distance column, --distance or --contour"
                    : "--conductivity, --permittivity and --sea are the ground of --distance or "
                      "--contour: give one of those");
        if (g.path)
            throw usage_error(for_stations_file
                                  ? "--path is the ground of a distance or --contour: give a "
                                    "distance column, --distance or --contour"
                                  : "--path is the ground of --distance or --contour: give one of those");
        return;
    }
    sea_ = g.sea;
    if (g.path && (file.conductivity || file.permittivity))
        throw usage_error("--path is the ground of every station: the file's conductivity and "
                          "permittivity columns name one ground each; give one or the other");
    path_ = g.path;
    method_ = g.mixed_path;
    if (!g.sea && !g.conductivity && !file.conductivity && !g.path)
        throw no_conductivity(for_stations_file);
    conductivity_ = g.conductivity;
    permittivity_ =
        g.sea ? groundwave::sea_permittivity : g.permittivity.value_or(groundwave::land_permittivity);
    distance_ = g.distance;
    has_distance_column_ = g.distance || file.distance;
    std::vector<std::string> typed;
    for (const contour_value& c : g.contours) {
        contours_.push_back(c.mv_m);
        typed.push_back(c.typed);
    }
    columns_ = groundwave_columns_of(has_distance_column_, typed, path_.has_value());
    if (path_) {
        row_.path = coverage::path_text(*path_);
        row_.path_method = coverage::method_name(method_);
    }
}

const groundwave_values& groundwave_rows::row_values(double freq_mhz, double e1_mv_m, std::int64_t c,
                                                     std::int64_t d)
{
    const std::optional<double> at = distance_ ? std::optional<double>(distance_->at(d)) : std::nullopt;
    if (path_)
        return compute_over_path(freq_mhz, e1_mv_m, at);
    return compute(freq_mhz, e1_mv_m, conductivity_at(c), permittivity_, at);
}

const groundwave_values& groundwave_rows::compute_over_path(double freq_mhz, double e1_mv_m,
                                                            std::optional<double> distance_km)
{
    if (!path_field_ || path_freq_ != freq_mhz) {
        path_field_ = std::make_unique<coverage::path_field>(*path_, freq_mhz, grounds_, method_);
        path_freq_ = freq_mhz;
        contour_km_.clear();
    }
    if (contour_km_.empty() || contour_field_ != e1_mv_m) {
        contour_km_.clear();
        for (double v : contours_)
            contour_km_.push_back(path_field_->nearer_than_reach(e1_mv_m, v)
                                      ? std::nullopt
                                      : path_field_->contour_km(e1_mv_m, v));
        contour_field_ = e1_mv_m;
    }
    row_.distance_km = row_.groundwave_db = row_.field_at_distance = std::nullopt;
    if (has_distance_column_ && distance_km) {
        row_.distance_km = *distance_km;
        row_.field_at_distance = path_field_->field(e1_mv_m, *distance_km);
        if (row_.field_at_distance)
            row_.groundwave_db = groundwave::attenuation_db(
                groundwave::attenuation_of_field(*row_.field_at_distance, e1_mv_m, *distance_km));
    }
    row_.contour_km = contour_km_;
    return row_;
}

const groundwave_values& groundwave_rows::compute(double freq_mhz, double e1_mv_m, double sigma,
                                                  double eps, std::optional<double> distance_km)
{
    if (!ground_ || ground_->freq_mhz() != freq_mhz || ground_->conductivity_ms_m() != sigma ||
        ground_->permittivity() != eps) {
        ground_ = std::make_unique<groundwave::ground>(freq_mhz, sigma, eps);
        contour_km_.clear();
    }
    if (contour_km_.empty() || contour_field_ != e1_mv_m) {
        contour_km_.clear();
        for (double v : contours_)
            contour_km_.push_back(groundwave::nearer_than_reach(*ground_, e1_mv_m, v)
                                      ? std::nullopt
                                      : groundwave::contour_km(*ground_, e1_mv_m, v));
        contour_field_ = e1_mv_m;
    }
    row_.conductivity_ms_m = sigma;
    row_.permittivity = eps;
    row_.distance_km = row_.groundwave_db = row_.field_at_distance = std::nullopt;
    if (has_distance_column_ && distance_km) {
        row_.distance_km = *distance_km;
        row_.groundwave_db = groundwave::attenuation_db(ground_->attenuation(*distance_km));
        row_.field_at_distance = ground_->field(e1_mv_m, *distance_km);
    }
    row_.contour_km = contour_km_;
    return row_;
}

plot::groundwave_station groundwave_picture(const ground_options& g, const antenna::evaluation& ev)
{
    if (g.path)
        throw usage_error("--plot groundwave draws one ground's curves: --path goes with the rows");
    if (g.distance)
        throw usage_error("--plot groundwave draws every distance from " +
                          shortest(plot::groundwave_first_km) + " to " +
                          shortest(plot::groundwave_last_km) + " km: no --distance beside it");
    if (!g.sea && !g.conductivity)
        throw no_conductivity(false);
    if (g.conductivity && g.conductivity->is_range())
        throw option_error("conductivity", g.conductivity->text(), plot_of_one_station);
    plot::groundwave_station s{ev.freq_mhz,
                               ev.field_1km,
                               g.sea ? groundwave::sea_conductivity_ms_m : g.conductivity->first(),
                               g.sea ? groundwave::sea_permittivity
                                     : g.permittivity.value_or(groundwave::land_permittivity),
                               {}};
    for (const contour_value& c : g.contours)
        s.contours_mv_m.push_back(c.mv_m);
    return s;
}

} // namespace cli
