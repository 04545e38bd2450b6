// The radiations of a tower and of an array, and the search for the greatest between two angles.
#include "skywave/radiation.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace skywave {

radiation tower_radiation(double field_1km_mv_m, const array::element& tower)
{
    const auto f = std::make_shared<const array::vertical_characteristic>(tower);
    return [f, field_1km_mv_m](double, double elevation_deg) {
        return field_1km_mv_m * (*f)(elevation_deg);
    };
}

radiation pattern_radiation(const array::standard_pattern& pattern)
{
    const auto p = std::make_shared<const array::standard_pattern>(pattern);
    return
        [p](double azimuth_deg, double elevation_deg) { return p->field(azimuth_deg, elevation_deg); };
}

radiation pattern_radiation(const array::augmented_pattern& pattern)
{
    const auto p = std::make_shared<const array::augmented_pattern>(pattern);
    return
        [p](double azimuth_deg, double elevation_deg) { return p->field(azimuth_deg, elevation_deg); };
}

radiation pattern_radiation(station::directional_station array)
{
    const auto p = std::make_shared<const station::directional_station>(std::move(array));
    return
        [p](double azimuth_deg, double elevation_deg) { return p->field(azimuth_deg, elevation_deg); };
}

double greatest_between(const radiation& r, double azimuth_deg, double low_deg, double high_deg)
{
    // In tenths of a degree, so that every elevation asked is one the rule's angles can be.
    long low = std::lround(std::min(low_deg, high_deg) * 10.0);
    const long high = std::lround(std::max(low_deg, high_deg) * 10.0);
    auto at = [&](long tenths) { return r(azimuth_deg, static_cast<double>(tenths) / 10.0); };
    // Whole degrees first: the pattern changes little within one over so narrow a range.
    long best = low;
    double greatest = at(low);
    for (long t = low + 10; t < high + 10; t += 10) {
        const long e = std::min(t, high);
        const double v = at(e);
        if (v > greatest) {
            greatest = v;
            best = e;
        }
    }
    // Then the tenths within a degree either side of the best.
    for (long t = std::max(low, best - 9); t <= std::min(high, best + 9); ++t)
        if (t != best)
            greatest = std::max(greatest, at(t));
    return greatest;
}

} // namespace skywave
