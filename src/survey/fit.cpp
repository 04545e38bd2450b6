// Fitting one radial's points to the ground-wave curves. In decibels the measured field is
// y_i = 20 log10 E_i and the model's is 20 log10 E1 + g_i(sigma), with g_i = 20 log10(A(d_i) / d_i);
// for a trial sigma the E1 that makes the mean residual zero is the mean of y_i - g_i, and what is
// left, the spread of the residuals about it, is the trial's misfit. The misfit is searched in
// log sigma alone: a grid of 20 steps a decade over the whole range, then a golden-section search
// between the grid points either side of the best, which a misfit with more than one dip cannot
// lead astray since the grid has already chosen the deepest.
#include "survey/survey.h"

#include "groundwave/groundwave.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace survey {
namespace {

constexpr int grid_steps_per_decade = 20;
// The golden-section search stops when its bracket is this narrow in log10 sigma: far below what
// any measurement can tell apart, so a survey made from the model itself is recovered exactly.
constexpr double fine_tolerance_decades = 1e-11;

double db(double ratio) { return 20.0 * std::log10(ratio); }

// The model's attenuation never reaches zero within its distances, but a field so small that it
// underflows is taken as the least normal double rather than as minus infinity decibels.
double model_db(const groundwave::ground& g, double distance_km)
{
    const double a = std::max(g.attenuation(distance_km), std::numeric_limits<double>::min());
    return db(a / distance_km);
}

// The residuals of the points against the curve of one conductivity, with E1 chosen so that
// their mean is zero.
struct trial {
    double log_sigma;
    double field_1km_db;
    double sum_squares;
    double largest;
};

trial try_conductivity(const std::vector<point>& points, double freq_mhz, double permittivity,
                       double log_sigma)
{
    // Clamped: ten to the log of an end of the range may land a rounding outside it.
    const double sigma = std::clamp(std::pow(10.0, log_sigma), min_conductivity_ms_m, max_conductivity_ms_m);
    const groundwave::ground g(freq_mhz, sigma, permittivity);
    // The residuals are formed twice, once for their mean and once about it, so nothing is kept.
    double offset_sum = 0.0;
    for (const point& p : points)
        offset_sum += db(p.field_mv_m) - model_db(g, p.distance_km);
    const double e1_db = offset_sum / double(points.size());
    trial t{log_sigma, e1_db, 0.0, 0.0};
    for (const point& p : points) {
        const double r = db(p.field_mv_m) - model_db(g, p.distance_km) - e1_db;
        t.sum_squares += r * r;
        t.largest = std::max(t.largest, std::fabs(r));
    }
    return t;
}

bool better(const trial& a, const trial& b) { return a.sum_squares < b.sum_squares; }

} // namespace

fit fit_points(const std::vector<point>& points, double freq_mhz, double permittivity)
{
    auto at = [&](double log_sigma) { return try_conductivity(points, freq_mhz, permittivity, log_sigma); };
    const double lowest = std::log10(min_conductivity_ms_m), highest = std::log10(max_conductivity_ms_m);
    const int steps = int(std::ceil((highest - lowest) * grid_steps_per_decade));
    auto grid = [&](int i) { return i == steps ? highest : lowest + double(i) / grid_steps_per_decade; };

    int best_step = 0;
    trial best = at(grid(0));
    for (int i = 1; i <= steps; ++i) {
        const trial t = at(grid(i));
        if (better(t, best))
            best = t, best_step = i;
    }

    // Golden section between the grid's neighbours of the best point.
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double lo = grid(std::max(best_step - 1, 0)), hi = grid(std::min(best_step + 1, steps));
    trial left = at(hi - ratio * (hi - lo)), right = at(lo + ratio * (hi - lo));
    while (hi - lo > fine_tolerance_decades) {
        if (better(left, right)) {
            hi = right.log_sigma;
            right = left;
            left = at(hi - ratio * (hi - lo));
        } else {
            lo = left.log_sigma;
            left = right;
            right = at(lo + ratio * (hi - lo));
        }
    }
    for (const trial& t : {left, right})
        if (better(t, best))
            best = t;

    return fit{std::clamp(std::pow(10.0, best.log_sigma), min_conductivity_ms_m, max_conductivity_ms_m), std::pow(10.0, best.field_1km_db / 20.0),
               std::sqrt(best.sum_squares / double(points.size())), best.largest};
}

} // namespace survey
