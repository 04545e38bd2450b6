// The arrays the Commission's rules work through, for the tests of the array patterns: the
// three-tower in-line array of 47 CFR 73.150(c) (and 73.152(e)), whose elements are the three
// samples of 73.160(d): a typical tower of 120 degrees, a top-loaded one of 120 + 20 and a
// sectionalized one of 120, 20, 220, 15.
#pragma once

#include "array/pattern.h"

#include <cstdio>
#include <string>
#include <vector>

namespace rule_arrays {

inline std::vector<array::tower> three_tower_in_line()
{
    return {
        {"1", 1.0, -128.5, 0.0, 0.0, array::typical(120.0)},
        {"2", 1.89, 0.0, 110.0, 285.0, array::top_loaded(120.0, 20.0)},
        {"3", 1.0, 128.5, 220.0, 285.0, array::sectionalized(120.0, 20.0, 220.0, 15.0)},
    };
}
constexpr double three_tower_power_kw = 5.0;
constexpr double three_tower_rms = 685.0;

// A value as the rule prints it, to `decimals` places.
inline std::string shown(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

} // namespace rule_arrays
