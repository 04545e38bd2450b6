// A station's horizontal-plane pattern as a function of azimuth: a non-directional station's one
// value, or a table of whole degrees read linearly between them, round the circle.
#include "coverage/horizontal_pattern.h"

#include <cmath>

namespace coverage {

double normal_azimuth(double azimuth_deg)
{
    double a = std::fmod(azimuth_deg, 360.0);
    if (a < 0.0)
        a += 360.0;
    return a >= 360.0 ? 0.0 : a + 0.0; // + 0.0: -0 is north, 0
}

pattern uniform_pattern(double field_1km_mv_m)
{
    return [field_1km_mv_m](double) { return field_1km_mv_m; };
}

pattern pattern_from_table(const std::array<double, 360>& field_by_degree)
{
    return [table = field_by_degree](double azimuth_deg) {
        const double a = normal_azimuth(azimuth_deg);
        const double whole = std::floor(a);
        const int below = int(whole) % 360, above = (below + 1) % 360;
        const double t = a - whole;
        return table[below] + t * (table[above] - table[below]);
    };
}

} // namespace coverage
