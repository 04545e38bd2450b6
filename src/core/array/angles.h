// Degrees, in which the rule and the array file give every angle, and the radians the
// trigonometry takes.
#pragma once

#include <cmath>

namespace array {

constexpr double degrees_per_radian = 180.0 / M_PI;

constexpr double radians(double deg) { return deg / degrees_per_radian; }
constexpr double degrees(double rad) { return rad * degrees_per_radian; }

// The angle from `from` to `to` on the compass, in (-180, 180] degrees.
inline double bearing_difference_deg(double to, double from)
{
    double d = std::fmod(to - from, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

} // namespace array
