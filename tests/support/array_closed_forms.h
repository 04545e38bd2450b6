// Closed forms of the array patterns that the tests check the numerical ones against, and an
// array wider and taller than the rule's.
#pragma once

#include "array/pattern.h"

#include <cmath>
#include <string>
#include <vector>

namespace array_closed_forms {

using array::tower;

// The mean square over azimuth in closed form: sum over pairs of towers of their amplitudes
// times cos of their phase difference times J0 of their distance apart times cos theta.
inline double bessel_mean_square(const array::theoretical_pattern& p, double elevation_deg)
{
    const double t = elevation_deg * M_PI / 180.0;
    const std::vector<tower>& towers = p.towers();
    double sum = 0.0;
    for (std::size_t i = 0; i < towers.size(); ++i)
        for (std::size_t j = 0; j < towers.size(); ++j) {
            const double ai = p.k() * towers[i].field_ratio * p.characteristics()[i](elevation_deg);
            const double aj = p.k() * towers[j].field_ratio * p.characteristics()[j](elevation_deg);
            const double bi = towers[i].orientation_deg * M_PI / 180.0,
                         bj = towers[j].orientation_deg * M_PI / 180.0;
            const double si = towers[i].spacing_deg * M_PI / 180.0,
                         sj = towers[j].spacing_deg * M_PI / 180.0;
            const double d =
                std::hypot(si * std::cos(bi) - sj * std::cos(bj), si * std::sin(bi) - sj * std::sin(bj));
            sum += ai * aj * std::cos((towers[i].phase_deg - towers[j].phase_deg) * M_PI / 180.0) *
                   std::cyl_bessel_j(0.0, d * std::cos(t));
        }
    return sum;
}

// A six-tower parallelogram, two lines of three a half wave apart and 3 wavelengths long (scale
// times that), of typical towers 110 to 140 degrees, a top-loaded one and a sectionalized one.
inline std::vector<tower> six_towers(double scale = 1.0)
{
    std::vector<tower> towers;
    const double phases[6] = {0, 95, 190, -40, 55, 150};
    const double fields[6] = {1.0, 1.6, 0.8, 0.55, 1.2, 0.9};
    const array::element elements[6] = {
        array::typical(110), array::typical(120),        array::typical(130),
        array::typical(140), array::top_loaded(100, 40), array::sectionalized(120, 20, 230, 10)};
    for (int i = 0; i < 6; ++i) {
        const double north = scale * (i % 3) * 540.0, east = scale * (i / 3) * 180.0;
        towers.push_back({std::to_string(i + 1), fields[i], phases[i], std::hypot(north, east),
                          std::atan2(east, north) * 180.0 / M_PI, elements[i]});
    }
    return towers;
}

} // namespace array_closed_forms
