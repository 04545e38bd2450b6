// Whether a value meets a class minimum. The rule counts a value equal to its minimum as meeting
// it. A height typed in metres or feet reaches the comparison through wavelengths and back, and
// comes out a few units in the last place off what was typed (45 m at 1.3 MHz becomes
// 44.99999999999999 m); two values that differ by no more than such rounding are equal here.
// Every verdict, on the screen, on the command line and in the charts, asks this one function, and
// so do the ground system's bands of radial length and the survey's least usable distance.
#pragma once

#include <cmath>

namespace antenna {

// The largest relative difference that rounding of the height conversions can make; far below
// any digit shown and far above the few units in the last place the conversions lose.
constexpr double conversion_rounding = 1e-9;

// Whether value meets minimum: is at or above it, or below it by no more than the rounding of
// the conversions. A value that is not a number meets nothing.
inline bool meets_minimum(double value, double minimum)
{
    return value >= minimum - conversion_rounding * std::fabs(minimum);
}

} // namespace antenna
