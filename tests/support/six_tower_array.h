// A six-tower array in two lines of three, a half wave apart along and a quarter wave across, of
// the three kinds of element: the heavier array the tests and the benchmarks price a pattern by.
#pragma once

#include "array/pattern.h"

#include <cmath>
#include <string>
#include <vector>

namespace six_tower_array {

inline std::vector<array::tower> towers()
{
    const array::element elements[6] = {
        array::typical(90), array::typical(120), array::top_loaded(110, 25),
        array::typical(90), array::typical(120), array::sectionalized(120, 20, 220, 15)};
    const double fields[6] = {1.0, 1.8, 0.9, 0.6, 1.1, 0.5};
    const double phases[6] = {0.0, 110.0, -135.5, 80.0, -170.0, 45.0};
    std::vector<array::tower> towers;
    for (int i = 0; i < 6; ++i) {
        const double north = (i % 3) * 180.0, east = (i / 3) * 90.0;
        towers.push_back({std::to_string(i + 1), fields[i], phases[i], std::hypot(north, east),
                          std::atan2(east, north) * 180.0 / M_PI, elements[i]});
    }
    return towers;
}

// Its standard pattern for a multiplying constant k, with the Q of 10 mV/m.
inline array::standard_pattern standard(double k)
{
    return array::standard_pattern(array::theoretical_pattern(towers(), k), 10.0);
}

} // namespace six_tower_array
