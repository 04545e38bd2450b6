// A stand-in for the ground-wave model while it is written: Sommerfeld's flat-earth
// approximation of the attenuation from the numerical distance alone. Its interface is the
// model's; its numbers are not yet to be trusted.
#include "groundwave/groundwave.h"

#include <cmath>

namespace groundwave {

ground::ground(double freq_mhz, double conductivity_ms_m, double permittivity, double earth_radius_km)
    : freq_mhz_(freq_mhz), sigma_(conductivity_ms_m), eps_(permittivity), radius_km_(earth_radius_km)
{
}

double ground::attenuation(double distance_km) const
{
    const double lambda_m = 299.792458 / freq_mhz_;
    const double x = 1.8e4 * (sigma_ / 1000.0) / freq_mhz_;
    const double p = M_PI * distance_km * 1000.0 / lambda_m / std::hypot(x, eps_) ;
    return (2.0 + 0.3 * p) / (2.0 + p + 0.6 * p * p);
}

double ground::field(double e1_mv_m, double distance_km) const
{
    return e1_mv_m * attenuation(distance_km) / distance_km;
}

std::optional<double> contour_km(const ground& g, double e1_mv_m, double value_mv_m)
{
    double lo = min_distance_km, hi = max_distance_km;
    if (g.field(e1_mv_m, lo) <= value_mv_m)
        return lo;
    if (g.field(e1_mv_m, hi) > value_mv_m)
        return std::nullopt;
    for (int i = 0; i < 200 && hi - lo > 1e-9 * hi; ++i) {
        const double mid = std::sqrt(lo * hi);
        (g.field(e1_mv_m, mid) > value_mv_m ? lo : hi) = mid;
    }
    return hi;
}

} // namespace groundwave
