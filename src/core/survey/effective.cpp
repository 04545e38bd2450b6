// The effective field of a pattern of radials. Between neighbouring bearings the field runs
// linearly in the bearing, E(t) = E1 + (E2 - E1) t / D over the angle D between them (radians),
// so the area that stretch of the pattern bounds is the integral of E^2 / 2 over it:
//
//     (D / 6) (E1^2 + E1 E2 + E2^2)
//
// The stretches go round from each bearing to the next and from the last back to the first
// across north; the effective field is the radius of the circle of the same area, sqrt(A / pi).
// A circle (every field alike) is its own effective field.
#include "survey/survey.h"

#include <algorithm>
#include <cmath>

namespace survey {

double effective_field(std::vector<pattern_point> pattern)
{
    if (pattern.empty())
        return 0.0;
    if (pattern.size() == 1)
        return pattern[0].field_1km;
    for (pattern_point& p : pattern)
        p.bearing_deg = std::fmod(std::fmod(p.bearing_deg, 360.0) + 360.0, 360.0);
    std::stable_sort(pattern.begin(), pattern.end(), [](const pattern_point& a, const pattern_point& b) {
        return a.bearing_deg < b.bearing_deg;
    });
    double area = 0.0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const pattern_point& from = pattern[i];
        const pattern_point& to = pattern[(i + 1) % pattern.size()];
        double span_deg = to.bearing_deg - from.bearing_deg;
        if (i + 1 == pattern.size())
            span_deg += 360.0;
        const double span = span_deg * M_PI / 180.0;
        const double e1 = from.field_1km, e2 = to.field_1km;
        area += span / 6.0 * (e1 * e1 + e1 * e2 + e2 * e2);
    }
    return std::sqrt(area / M_PI);
}

} // namespace survey
