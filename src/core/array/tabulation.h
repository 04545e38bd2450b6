// A pattern tabulated as the rule's own tables lay it out: azimuth down, elevation across, each
// elevation's cut made once and asked for every azimuth. The numbers only; the face formats them.
#pragma once

#include <vector>

namespace array {

struct tabulation {
    std::vector<double> elevations_deg;      // the columns
    std::vector<double> azimuths_deg;        // the rows
    std::vector<std::vector<double>> fields; // fields[row][column], mV/m at 1 km
};

// Any pattern with at_elevation(theta) whose cut has field(phi): theoretical, standard or
// augmented.
template <typename Pattern>
tabulation tabulate(const Pattern& pattern, const std::vector<double>& azimuths_deg,
                    const std::vector<double>& elevations_deg)
{
    tabulation t{elevations_deg, azimuths_deg,
                 std::vector<std::vector<double>>(azimuths_deg.size(),
                                                  std::vector<double>(elevations_deg.size()))};
    for (std::size_t col = 0; col < elevations_deg.size(); ++col) {
        const auto cut = pattern.at_elevation(elevations_deg[col]);
        for (std::size_t row = 0; row < azimuths_deg.size(); ++row)
            t.fields[row][col] = cut.field(azimuths_deg[row]);
    }
    return t;
}

} // namespace array
