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
#include <vector>

namespace survey {
namespace {

constexpr int grid_steps_per_decade = 20;
// The golden-section search stops when its bracket is this narrow in log10 sigma: far below what
// any measurement can tell apart, so a survey made from the model itself is recovered exactly.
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

groundwave::ground ground_of(double freq_mhz, double permittivity, double log_sigma)
{
    // Clamped: ten to the log of an end of the range may land a rounding outside it.
    const double sigma = std::clamp(std::pow(10.0, log_sigma), min_conductivity_ms_m, max_conductivity_ms_m);
    return groundwave::ground(freq_mhz, sigma, permittivity);
}

// The misfit of one trial conductivity: the sum of the squared residuals about their mean, in
// one pass over the points (each asks the model once), from sums taken about the first offset
// so that nothing of the residuals is lost to cancellation.
struct trial {
    double log_sigma;
    double sum_squares;
};

trial try_conductivity(const radial_points& r, double freq_mhz, double permittivity, double log_sigma)
{
    const groundwave::ground g = ground_of(freq_mhz, permittivity, log_sigma);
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
    return trial{log_sigma, std::max(sum_squares - sum * sum / double(n), 0.0)};
}

bool better(const trial& a, const trial& b) { return a.sum_squares < b.sum_squares; }

// The fit of the conductivity found: E1 from the mean offset, and the residuals about it.
fit fit_at(const radial_points& r, double freq_mhz, double permittivity, double log_sigma)
{
    const groundwave::ground g = ground_of(freq_mhz, permittivity, log_sigma);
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
    return fit{g.conductivity_ms_m(), std::pow(10.0, mean / 20.0), std::sqrt(sum_squares / double(n)), largest};
}

} // namespace

fit fit_points(const std::vector<point>& points, double freq_mhz, double permittivity)
{
    const radial_points r = prepared(points);
    auto at = [&](double log_sigma) { return try_conductivity(r, freq_mhz, permittivity, log_sigma); };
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
    return fit_at(r, freq_mhz, permittivity, best.log_sigma);
}

} // namespace survey
