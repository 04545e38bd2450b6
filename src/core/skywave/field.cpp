// Formulas 1 and 2 of 47 CFR 73.190, and the carrying of their values.
#include "skywave/field.h"

#include <algorithm>
#include <cmath>

namespace skywave {
namespace {

// Rounds to a whole number of 1/per_unit, halves away from zero: divided last, so that 52.1 is
// the double nearest 52.1, as a decimal reads.
double to_step(double value, double per_unit) { return std::round(value * per_unit) / per_unit; }

} // namespace

double fc50_dbu(double slant_km, double phi_deg)
{
    const double phi = std::min(std::fabs(phi_deg), latitude_cap_deg) * M_PI / 180.0;
    const double t = std::tan(phi);
    return (97.5 - 20.0 * std::log10(slant_km)) -
           (2.0 * M_PI + 4.95 * t * t) * std::sqrt(slant_km / 1000.0);
}

double delta_db(double phi_deg)
{
    const double phi = std::fabs(phi_deg);
    if (phi < 40.0)
        return 6.0;
    if (phi <= 60.0)
        return 0.2 * phi - 2.0;
    return 10.0;
}

double fc10_dbu(double slant_km, double phi_deg)
{
    return fc50_dbu(slant_km, phi_deg) + delta_db(phi_deg);
}

double carried_latitude_deg(double phi_deg) { return to_step(phi_deg, 10.0); }

double carried_dbu(double dbu) { return to_step(dbu, 100.0); }

double skywave_mv_m(double fc_dbu, double radiation_mv_m)
{
    // 10^(Fc/20) uV/m for 100 mV/m at 1 km: times E / 100, and a thousandth for mV/m.
    return std::pow(10.0, fc_dbu / 20.0) * radiation_mv_m / 100.0 / 1000.0;
}

} // namespace skywave
