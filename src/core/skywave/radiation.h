// What a station radiates toward the sky, 47 CFR 73.185(a): its inverse-distance field at 1 km,
// mV/m, toward an azimuth (degrees true) and an elevation (degrees above the horizontal plane).
//
// - A non-directional station radiates its field at 1 km (its Figure 8 height's at its night
//   power, or a field given) times its tower's vertical characteristic f(theta) of 73.160, the
//   same toward every azimuth.
// - A directional station radiates its standard pattern of 73.150, or its modified standard
//   pattern of 73.152 where augmented, at the azimuth and the elevation.
//
// A radiation is a value: it may be copied freely, the pattern it holds shared.
#pragma once

#include "array/augmentation.h"
#include "array/element.h"
#include "array/pattern.h"
#include "station/directional_station.h"

#include <functional>

namespace skywave {

using radiation = std::function<double(double azimuth_deg, double elevation_deg)>;

// A tower's: field_1km_mv_m in the horizontal plane times the tower's f(theta). The element
// must be sound.
radiation tower_radiation(double field_1km_mv_m, const array::element& tower);

// A tower of which only the field is known takes a quarter-wave tower's f(theta).
constexpr double assumed_tower_height_deg = 90.0;

// A directional station's, its pattern at azimuth and elevation.
radiation pattern_radiation(const array::standard_pattern& pattern);
radiation pattern_radiation(const array::augmented_pattern& pattern);
// A directional station's pattern filed: augmented where augmented.
radiation pattern_radiation(station::directional_station array);

// The greatest radiation toward an azimuth between two elevations (either order), the
// elevations carried to 0.1 degree as the rule's angles are: whole degrees from the lower, then
// tenths about the greatest of them.
double greatest_between(const radiation& r, double azimuth_deg, double low_deg, double high_deg);

} // namespace skywave
