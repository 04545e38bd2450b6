// A station's contours azimuth by azimuth, as a row each: along each azimuth the ground wave of
// the pattern's field in that direction over that direction's path, as the rules have a
// directional station's contour found (47 CFR 73.183(d), 73.185). station::placed_station gives
// them (contours_along), the one way to a contour; the rows and the exhibits read them.
#pragma once

#include <optional>
#include <vector>

namespace coverage {

struct azimuth_contours {
    double azimuth_deg;
    double field_1km;                              // the pattern's field in this direction
    // One per value asked, as path_field gives it; empty where it lies nearer than the model's
    // first distance or beyond its last, so that no picture draws a contour that is not there.
    std::vector<std::optional<double>> contour_km;
};

} // namespace coverage
