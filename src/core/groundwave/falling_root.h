// The root of a function that falls across a bracket, by regula falsi with the Illinois
// modification: how a contour's distance is found, where the field falls to the contour's value
// over one ground (groundwave.h) and over a mixed path (coverage/path_field.h). In ln d the
// field's excess over the value is nearly linear, so the root comes in a dozen evaluations.
#pragma once

#include <cmath>

namespace groundwave {

// The root of f between lo and hi, where f(lo) = f_lo > 0 >= f_hi = f(hi): the end of the last
// bracket at which |f| is the smaller, once |f| is below 1e-7 or the bracket narrower than
// 1e-10 (in ln d, a distance to within a part in 10^10), or after 100 steps.
template <typename F>
double falling_root(F f, double lo, double f_lo, double hi, double f_hi)
{
    int side = 0; // the side the last step moved: 1 the low end, -1 the high end
    for (int i = 0; i < 100; ++i) {
        const double u = (lo * f_hi - hi * f_lo) / (f_hi - f_lo);
        const double value = f(u);
        if (value > 0.0) {
            lo = u, f_lo = value;
            if (side == 1)
                f_hi *= 0.5; // Illinois: the end that stood still twice counts half
            side = 1;
        } else {
            hi = u, f_hi = value;
            if (side == -1)
                f_lo *= 0.5;
            side = -1;
        }
        if (std::abs(value) < 1e-7 || hi - lo < 1e-10)
            break;
    }
    return f_lo < -f_hi ? lo : hi;
}

} // namespace groundwave
