// Fitting one radial's points to the ground-wave curves. In decibels the measured field is
// y_i = 20 log10 E_i and the model's is 20 log10 E1 + g_i(sigma), with g_i = 20 log10(A(d_i) / d_i);
// for a trial sigma the E1 that makes the mean residual zero is the mean of y_i - g_i, and what is
// left, the spread of the residuals about it, is the trial's misfit. The misfit is searched in
// log sigma alone: a grid of 5 steps a decade over the whole range, then Brent's method between
// the grid points either side of the best. A misfit with more than one dip cannot lead it astray:
// the grid has already chosen the deepest, and the curves of conductivities a fifth of a decade
// apart differ too little for a dip to hide between two grid points.
//
// Each trial makes a ground, which costs some thousand times what a point costs (the residue
// series' roots), so the search is made to need few trials: 25 on the grid and about a dozen
// for the fine search.
#include "survey/survey.h"

#include "groundwave/groundwave.h"
#include "survey/line_minimum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace survey {
namespace {

constexpr int grid_steps_per_decade = 5;
// The fine search stops this close to the minimum in log10 sigma: far below what any
// measurement can tell apart, so a survey made from the model itself is recovered exactly.
constexpr double fine_tolerance_decades = 1e-9;

double db(double ratio) { return 20.0 * std::log10(ratio); }

// The model's attenuation never reaches zero within its distances, but one so small that it
// underflows is taken as the least normal double rather than as minus infinity decibels.
double attenuation_db(const groundwave::ground& g, double distance_km)
{
    return db(std::max(g.attenuation(distance_km), std::numeric_limits<double>::min()));
}

// A radial's points as the fit asks for them: each measured field in dB above the
// inverse-distance field of 1 mV/m at 1 km (20 log10(E d)), so that a trial only subtracts the
// attenuation in dB from it to have the point's offset, 20 log10 E1 plus the residual.
struct radial_points {
    std::vector<double> distance_km;
    std::vector<double> inverse_distance_db;
};

radial_points prepared(const std::vector<point>& points)
{
    radial_points r;
    for (const point& p : points) {
        r.distance_km.push_back(p.distance_km);
        r.inverse_distance_db.push_back(db(p.field_mv_m * p.distance_km));
    }
    return r;
}

double sigma_of(double log_sigma)
{
    // Clamped: ten to the log of an end of the range may land a rounding outside it.
    return std::clamp(std::pow(10.0, log_sigma), min_conductivity_ms_m, max_conductivity_ms_m);
}

// The misfit of a trial ground: the sum of the squared residuals about their mean, in
// one pass over the points (each asks the model once), from sums taken about the first offset
// so that nothing of the residuals is lost to cancellation.
double sum_squares_about_mean(const radial_points& r, const groundwave::ground& g)
{
    const std::size_t n = r.distance_km.size();
    double first = 0.0, sum = 0.0, sum_squares = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double offset = r.inverse_distance_db[i] - attenuation_db(g, r.distance_km[i]);
        if (i == 0)
            first = offset;
        const double about_first = offset - first;
        sum += about_first;
        sum_squares += about_first * about_first;
    }
    return std::max(sum_squares - sum * sum / double(n), 0.0);
}

// The fit of the conductivity found: E1 from the mean offset, and the residuals about it.
fit fit_at(const radial_points& r, const groundwave::ground& g)
{
    const std::size_t n = r.distance_km.size();
    std::vector<double> offsets;
    double mean = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        offsets.push_back(r.inverse_distance_db[i] - attenuation_db(g, r.distance_km[i]));
        mean += offsets.back() / double(n);
    }
    double sum_squares = 0.0, largest = 0.0;
    for (double offset : offsets) {
        sum_squares += (offset - mean) * (offset - mean);
        largest = std::max(largest, std::fabs(offset - mean));
    }
    return fit{g.conductivity_ms_m(), std::pow(10.0, mean / 20.0), std::sqrt(sum_squares / double(n)),
               largest};
}

} // namespace

search_grid::search_grid(double freq_mhz, double permittivity)
    : freq_mhz_(freq_mhz), permittivity_(permittivity)
{
    const int steps = int(
        std::ceil(std::log10(max_conductivity_ms_m / min_conductivity_ms_m) * grid_steps_per_decade));
    for (int i = 0; i <= steps; ++i)
        grounds_.emplace_back(freq_mhz,
                              sigma_of(std::log10(min_conductivity_ms_m) +
                                       double(i) / grid_steps_per_decade),
                              permittivity);
}

double search_grid::log_sigma(int i) const { return std::log10(grounds_[i].conductivity_ms_m()); }

fit fit_points(const std::vector<point>& points, const search_grid& grid)
{
    const radial_points r = prepared(points);
    int best = 0;
    double best_misfit = sum_squares_about_mean(r, grid.at(0));
    for (int i = 1; i < grid.size(); ++i) {
        const double misfit = sum_squares_about_mean(r, grid.at(i));
        if (misfit < best_misfit)
            best = i, best_misfit = misfit;
    }
    // The fine search between the grid's neighbours of the best point; the grid's point itself
    // stands where the search does no better (at an end of the range, say).
    auto misfit_at = [&](double log_sigma) {
        return sum_squares_about_mean(r, groundwave::ground(grid.freq_mhz(), sigma_of(log_sigma),
                                                            grid.permittivity()));
    };
    const line_minimum fine =
        least_of(misfit_at, grid.log_sigma(std::max(best - 1, 0)),
                 grid.log_sigma(std::min(best + 1, grid.size() - 1)), fine_tolerance_decades);
    if (!(fine.value < best_misfit))
        return fit_at(r, grid.at(best));
    return fit_at(r, groundwave::ground(grid.freq_mhz(), sigma_of(fine.x), grid.permittivity()));
}

fit fit_points(const std::vector<point>& points, double freq_mhz, double permittivity)
{
    return fit_points(points, search_grid(freq_mhz, permittivity));
}

} // namespace survey
