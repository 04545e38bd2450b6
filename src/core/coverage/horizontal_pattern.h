// A station's horizontal-plane pattern as the coverage studies take it: the inverse-distance
// field at 1 km, in mV/m, at an azimuth in degrees true. A non-directional station's is one
// value all round; a directional array's is its standard (or augmented) pattern, computed by the
// array's own module or read from a table of whole degrees.
#pragma once

#include <array>
#include <functional>

namespace coverage {

using pattern = std::function<double(double azimuth_deg)>;

// The pattern of a non-directional station.
pattern uniform_pattern(double field_1km_mv_m);

// The pattern through a table of its field at 0, 1, ... 359 degrees, linear in azimuth between
// whole degrees and closing from 359 back round to 0. Any azimuth is taken round the circle.
pattern pattern_from_table(const std::array<double, 360>& field_by_degree);

// An azimuth in degrees taken round the circle into [0, 360).
double normal_azimuth(double azimuth_deg);

} // namespace coverage
