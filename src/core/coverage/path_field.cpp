// The ground wave over a mixed path: the field at a distance by the rule's equivalent distances
// or Millington's method, from each ground's homogeneous curve, and the distance at which it
// falls to a contour's value.
#include "coverage/path_field.h"

#include "groundwave/falling_root.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace coverage {

namespace {

// How near the station an equivalent distance is looked for. Just past a boundary from sea onto
// the poorest ground the field can stand above what that ground gives at the model's nearest
// distance; the flat-earth attenuation, which holds there, goes to 1 at the station.
constexpr double nearest_equivalent_km = 1e-6;

// How far an equivalent distance may run. A station moved out along a better ground's curve can
// stand past the model's 5000 km while the path itself is within it; the residue series holds
// there as at 5000 km (it converges the faster the farther out), so the curve is followed to
// half the earth's circumference, beyond any point a path can reach.
constexpr double equivalent_reach_km = 20000.0;

// Millington's contour is looked for between samples this far apart, as a factor on distance:
// the field's recovery past a boundary spans kilometres, far more than a step.
constexpr double millington_sample_factor = 1.05;

// ln |A(x)|, the attenuation in nepers, 0 at the station itself.
double log_attenuation(const groundwave::ground& g, double x_km)
{
    return x_km > 0.0 ? std::log(g.attenuation(x_km)) : 0.0;
}

// The distance on g's curve at which the field falls to value, looked for within the model's
// distances first and then on past them to the equivalent distance's reach: the search within
// 5000 km stays the one it always was, to the bit.
std::optional<double> equivalent_distance_of_field(const groundwave::ground& g, double e1_mv_m,
                                                   double value_mv_m, double from_km, double to_km)
{
    const double within = std::min(to_km, groundwave::max_distance_km);
    if (from_km < within)
        if (const auto x = groundwave::distance_of_field(g, e1_mv_m, value_mv_m, from_km, within))
            return x;
    if (to_km <= within)
        return std::nullopt;
    return groundwave::distance_of_field(g, e1_mv_m, value_mv_m, std::max(from_km, within), to_km);
}

} // namespace

path_field::path_field(const path& p, double freq_mhz, ground_cache& grounds, mixed_path_method method)
    : method_(method)
{
    double start = 0.0;
    for (const segment& s : p.segments) {
        const groundwave::ground& g = grounds.at(freq_mhz, s.conductivity_ms_m, s.permittivity);
        stretches_.push_back(stretch{&g, start, start + s.length_km, std::nullopt});
        start += s.length_km;
    }
    if (method_ != mixed_path_method::equivalent_distance)
        return;
    // Each ground's curve is entered where it gives the field the last one reached at the
    // boundary; the field of a station of 1 mV/m at 1 km stands for any, since the fields
    // scale alike.
    stretches_[0].equivalent_start_km = 0.0;
    for (std::size_t i = 1; i < stretches_.size(); ++i) {
        const stretch& before = stretches_[i - 1];
        if (!before.equivalent_start_km)
            break;
        const double x = *before.equivalent_start_km + (before.end_km - before.start_km);
        if (x > equivalent_reach_km)
            break;
        const double reached = before.ground->field(1.0, x);
        stretches_[i].equivalent_start_km = equivalent_distance_of_field(
            *stretches_[i].ground, 1.0, reached, nearest_equivalent_km, equivalent_reach_km);
    }
}

std::size_t path_field::stretch_at(double distance_km) const
{
    std::size_t i = 0;
    while (i + 1 < stretches_.size() && distance_km >= stretches_[i].end_km)
        ++i;
    return i;
}

std::optional<double> path_field::field(double e1_mv_m, double distance_km) const
{
    if (!(distance_km >= groundwave::min_distance_km && distance_km <= groundwave::max_distance_km))
        return std::nullopt;
    if (method_ == mixed_path_method::millington)
        return millington_field(e1_mv_m, distance_km);
    return equivalent_field(e1_mv_m, distance_km);
}

std::optional<double> path_field::equivalent_field(double e1_mv_m, double distance_km) const
{
    const stretch& s = stretches_[stretch_at(distance_km)];
    if (!s.equivalent_start_km)
        return std::nullopt;
    const double x = *s.equivalent_start_km + (distance_km - s.start_km);
    if (x > equivalent_reach_km)
        return std::nullopt;
    return s.ground->field(e1_mv_m, x);
}

double path_field::millington_field(double e1_mv_m, double distance_km) const
{
    const std::size_t m = stretch_at(distance_km);
    if (m == 0)
        return stretches_[0].ground->field(e1_mv_m, distance_km);
    // From the transmitter: each boundary trades one ground's curve for the next's at the
    // boundary's distance; from the receiver the same, the distances taken from its end.
    double forward = 0.0, reverse = 0.0;
    for (std::size_t k = 0; k < m; ++k) {
        const double b = stretches_[k + 1].start_km;
        forward +=
            log_attenuation(*stretches_[k].ground, b) - log_attenuation(*stretches_[k + 1].ground, b);
    }
    forward += log_attenuation(*stretches_[m].ground, distance_km);
    for (std::size_t k = m; k >= 1; --k) {
        const double x = distance_km - stretches_[k].start_km;
        reverse +=
            log_attenuation(*stretches_[k].ground, x) - log_attenuation(*stretches_[k - 1].ground, x);
    }
    reverse += log_attenuation(*stretches_[0].ground, distance_km);
    return e1_mv_m / distance_km * std::exp(0.5 * (forward + reverse));
}

std::optional<double> path_field::contour_km(double e1_mv_m, double value_mv_m) const
{
    if (method_ == mixed_path_method::millington)
        return millington_contour(e1_mv_m, value_mv_m);
    return equivalent_contour(e1_mv_m, value_mv_m);
}

bool path_field::nearer_than_reach(double e1_mv_m, double value_mv_m) const
{
    const std::optional<double> nearest = field(e1_mv_m, groundwave::min_distance_km);
    return !nearest || value_mv_m > *nearest;
}

std::optional<double> path_field::equivalent_contour(double e1_mv_m, double value_mv_m) const
{
    // The field falls along the path, so the contour lies on the first ground whose stretch
    // ends below the value, at the distance its curve gives, less the distance the station was
    // moved by.
    for (std::size_t i = 0; i < stretches_.size(); ++i) {
        const stretch& s = stretches_[i];
        if (!s.equivalent_start_km)
            return std::nullopt;
        const double x0 = *s.equivalent_start_km;
        const double from = i == 0 ? groundwave::min_distance_km : x0;
        const double reach = std::min(s.end_km, groundwave::max_distance_km);
        const double to = std::min(x0 + (reach - s.start_km), equivalent_reach_km);
        if (const auto x = equivalent_distance_of_field(*s.ground, e1_mv_m, value_mv_m, from, to))
            return i == 0 ? *x : s.start_km + (*x - x0);
        if (reach >= groundwave::max_distance_km || to >= equivalent_reach_km)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> path_field::millington_contour(double e1_mv_m, double value_mv_m) const
{
    const stretch& first = stretches_[0];
    const double first_reach = std::min(first.end_km, groundwave::max_distance_km);
    if (const auto x = groundwave::distance_of_field(*first.ground, e1_mv_m, value_mv_m,
                                                     groundwave::min_distance_km, first_reach))
        return x;
    if (first_reach >= groundwave::max_distance_km)
        return std::nullopt;
    const double target = std::log(value_mv_m);
    auto excess = [&](double u) { return std::log(millington_field(e1_mv_m, std::exp(u))) - target; };
    // Past the first ground the field may rise again: the first sample at or below the value
    // brackets the first fall with the sample before it.
    double u_last = std::log(first_reach), f_last = excess(u_last);
    for (std::size_t i = 1; i < stretches_.size(); ++i) {
        const double end = std::min(stretches_[i].end_km, groundwave::max_distance_km);
        const double u_end = std::log(end);
        const double step = std::log(millington_sample_factor);
        const int samples = std::max(1, int(std::ceil((u_end - u_last) / step)));
        const double u_start = u_last, width = (u_end - u_start) / samples;
        for (int k = 1; k <= samples; ++k) {
            const double u = k == samples ? u_end : u_start + k * width;
            const double f = excess(u);
            if (f <= 0.0)
                return std::exp(groundwave::falling_root(excess, u_last, f_last, u, f));
            u_last = u, f_last = f;
        }
        if (end >= groundwave::max_distance_km)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace coverage
