// Reading the ground-wave options and filling their columns.
#include "cli/groundwave_columns.h"

#include "cli/shown_text.h"

#include <algorithm>
#include <cmath>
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

groundwave_columns::groundwave_columns(const ground_options& g, bool for_stations_file,
                                       file_ground_columns file)
{
    // Ground options alone do not set this; only a distance option, a contour or a distance column
    // in the file does.
    asked_ = g.distance || !g.contours.empty() || file.distance;
    if (!asked_) {
        // Ground values with nothing to use them are refused rather than silently ignored. With no
        // such values either, the constructor returns before any column is named.
        if (g.conductivity || g.permittivity || g.sea || file.conductivity || file.permittivity)
            throw usage_error(
                for_stations_file
                    ? "the conductivity, permittivity and --sea are the ground of a distance or "
                      "--contour: give a distance column, --distance or --contour"
                    : "--conductivity, --permittivity and --sea are the ground of --distance or "
                      "--contour: give one of those");
        return;
    }
    sea_ = g.sea;
    // Only conductivity is demanded, since permittivity has a land default; --sea stands in for
    // both.
    if (!g.sea && !g.conductivity && !file.conductivity)
        throw no_conductivity(for_stations_file);
    conductivity_ = g.conductivity;
    // --sea wins over a given --permittivity. This value serves values(); fill() takes its
    // permittivity from the caller.
    permittivity_ =
        g.sea ? groundwave::sea_permittivity : g.permittivity.value_or(groundwave::land_permittivity);
    // The order in which names are added here must match the order in which fill() pushes cells,
    // or values land under the wrong headings.
    names_ = {"conductivity_ms_m", "permittivity"};
    distance_ = g.distance;
    has_distance_column_ = g.distance || file.distance;
    if (has_distance_column_)
        names_.insert(names_.end(), {"distance_km", "groundwave_db", "field_at_distance"});
    // The heading keeps the contour as typed, so 0.5 gives contour_0.5_km, while the number goes
    // to contours_ at the same position.
    for (const contour_value& c : g.contours) {
        contours_.push_back(c.mv_m);
        names_.push_back("contour_" + c.typed + "_km");
    }
}

void groundwave_columns::values(double freq_mhz, double e1_mv_m, std::int64_t c, std::int64_t d,
                                std::vector<std::optional<double>>& out)
{
    // c and d index the conductivity and distance axes. Without a distance axis fill() gets no
    // distance and leaves any distance cells empty.
    fill(freq_mhz, e1_mv_m, conductivity_at(c), permittivity_,
         distance_ ? std::optional<double>(distance_->at(d)) : std::nullopt, out);
}

void groundwave_columns::fill(double freq_mhz, double e1_mv_m, double sigma, double eps,
                              std::optional<double> distance_km, std::vector<std::optional<double>>& out)
{
    out.clear();
    // The ground model is kept between calls and rebuilt only when frequency, conductivity or
    // permittivity differs. Clearing the contours with it forces them to be solved again below, as
    // they belong to the old ground.
    if (!ground_ || ground_->freq_mhz() != freq_mhz || ground_->conductivity_ms_m() != sigma ||
        ground_->permittivity() != eps) {
        ground_ = std::make_unique<groundwave::ground>(freq_mhz, sigma, eps);
        contour_km_.clear();
    }
    // Contour distances depend on the ground and the field at 1 km but not on distance_km, so rows
    // differing only in distance reuse them.
    if (contour_km_.empty() || contour_field_ != e1_mv_m) {
        contour_km_.clear();
        // A contour nearer than the model's first distance is not there: its cell is empty, as
        // for one beyond the last.
        const double nearest_field = ground_->field(e1_mv_m, groundwave::min_distance_km);
        for (double v : contours_)
            contour_km_.push_back(v > nearest_field ? std::nullopt
                                                    : groundwave::contour_km(*ground_, e1_mv_m, v));
        contour_field_ = e1_mv_m;
    }
    out.push_back(sigma);
    out.push_back(eps);
    if (has_distance_column_) {
        if (distance_km) {
            // The attenuation a scales the inverse-distance field: with 300 mV/m at 1 km, a = 0.5
            // and 10 km, the cells are 10, about -6.02 dB and 300 * 0.5 / 10 = 15 mV/m.
            const double a = ground_->attenuation(*distance_km);
            out.push_back(*distance_km);
            out.push_back(20.0 * std::log10(a));
            out.push_back(e1_mv_m * a / *distance_km);
        } else {
            // Three empty cells hold the places of distance, attenuation and field, so the contour
            // cells after them stay under their headings.
            out.insert(out.end(), 3, std::nullopt);
        }
    }
    out.insert(out.end(), contour_km_.begin(), contour_km_.end());
}

plot::groundwave_station groundwave_picture(const ground_options& g, const antenna::evaluation& ev)
{
    if (g.distance)
        throw usage_error("--plot groundwave draws every distance from " +
                          shortest(plot::groundwave_first_km) + " to " +
                          shortest(plot::groundwave_last_km) + " km: no --distance beside it");
    // This check must precede the building of the station, which dereferences the conductivity
    // when --sea is absent.
    if (!g.sea && !g.conductivity)
        throw no_conductivity(false);
    // A conductivity range is refused even with --sea, although the sea's value would be the one
    // drawn.
    if (g.conductivity && g.conductivity->is_range())
        throw option_error("conductivity", g.conductivity->text(), "a range; --plot draws one station");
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
