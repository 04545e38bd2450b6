// Sizing a pattern: from a given RMS, or from the power with the rule's lumped losses.
#include "array/sizing.h"

#include "array/angles.h"
#include "array/quadrature.h"

#include "antenna/minimum.h"
#include "antenna/power_scaling.h"
#include "units/measures.h"

#include <algorithm>
#include <cmath>

namespace array {
namespace {

// Gauss-Legendre nodes in u = sin(theta) for the hemisphere. The integrand oscillates in u as
// cos(A u) and cos(C u) do in each element's f, squared, and as J0(d cos(theta)) does in the
// azimuthal mean over towers d radians apart; the nodes grow with those rates, beyond a base that
// takes a single short tower to rounding.
// The count stops at a bound no element or array within the rule's bounds (max_height_deg,
// max_spacing_deg) comes near, so that no conversion overflows and no table of nodes grows past
// what the memory holds, however tall or wide.
int elevation_nodes(const theoretical_pattern& pattern)
{
    constexpr double most_nodes = 512.0;
    double tallest = 0.0;
    for (const tower& t : pattern.towers())
        tallest = std::max(tallest, t.el.kind == element_kind::sectionalized ? t.el.upper_height_deg
                                                                             : t.el.height_deg);
    const double nodes =
        32.0 + std::ceil(2.0 * radians(tallest) + radians(pattern.widest_spacing_deg()));
    return int(nodes <= most_nodes ? nodes : most_nodes);
}

} // namespace

double k_for_rms(const std::vector<tower>& towers, double rms_mv_m)
{
    const double scale = ratio_scale(towers);
    return rms_mv_m / theoretical_pattern(scaled_ratios(towers, scale), 1.0).rms(0.0) * scale;
}

double radiated_power_w(const theoretical_pattern& pattern)
{
    double integral = 0.0;
    for (const quadrature_node& node : gauss_legendre(elevation_nodes(pattern)))
        integral += node.weight * pattern.at_elevation(degrees(std::asin(node.x))).mean_square();
    return 2.0 * M_PI / free_space_impedance_ohm * integral;
}

std::vector<double> loss_currents_a(const theoretical_pattern& pattern)
{
    std::vector<double> currents;
    for (std::size_t i = 0; i < pattern.towers().size(); ++i)
        currents.push_back(pattern.k() * pattern.towers()[i].field_ratio *
                           pattern.characteristics()[i].loss_current_per_field());
    return currents;
}

double loss_power_w(const theoretical_pattern& pattern)
{
    double watts = 0.0;
    for (double current : loss_currents_a(pattern))
        watts += current * current * lumped_loss_ohm;
    return watts;
}

power_sizing size_from_power(const std::vector<tower>& towers, double power_kw)
{
    // Both the radiated and the lost power grow as k^2: size the pattern of k = 1 and scale it.
    // The ratios scaled near 1 (ratio_scale), and k back to the ratios as written.
    const double scale = ratio_scale(towers);
    const theoretical_pattern unit(scaled_ratios(towers, scale), 1.0);
    const double radiated = radiated_power_w(unit), lost = loss_power_w(unit);
    const double power_w = power_kw * units::watts_per_kw;
    const double k_squared = power_w / (radiated + lost);
    const double k = std::sqrt(k_squared);
    return power_sizing{k * scale, k * unit.rms(0.0), radiated * k_squared, lost * k_squared};
}

double class_minimum_rms(antenna::station_class c, antenna::rule r, double power_kw)
{
    return antenna::field_at_power(antenna::min_field(c, r), power_kw);
}

bool rms_within(double rms_mv_m, double minimum_mv_m, double from_power_mv_m)
{
    return antenna::meets_minimum(rms_mv_m, minimum_mv_m) &&
           antenna::meets_minimum(from_power_mv_m, rms_mv_m);
}

} // namespace array
