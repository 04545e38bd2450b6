// A station's contours azimuth by azimuth: along each azimuth the ground wave of the pattern's
// field in that direction over that direction's path, as the rules have a directional station's
// contour found (47 CFR 73.183(d), 73.185). The grounds are made once for the whole study, and
// the path's own work (its equivalent distances) once for each distinct path, so a study of 360
// azimuths over one path costs 360 contours and little more.
#pragma once

#include "coverage/ground_cache.h"
#include "coverage/path.h"
#include "coverage/path_field.h"
#include "coverage/horizontal_pattern.h"

#include <functional>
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

// The path each azimuth runs over; the reference must stay good until the study returns.
using path_of_azimuth = std::function<const path&(double azimuth_deg)>;

struct contour_study {
    double freq_mhz;
    std::vector<double> values_mv_m; // the contours asked for
    mixed_path_method method = mixed_path_method::equivalent_distance;
};

// One row per azimuth, in the order given. Every path must hold to check_path's rules.
std::vector<azimuth_contours> contours_around(const std::vector<double>& azimuths_deg,
                                              const pattern& field_1km, const path_of_azimuth& paths,
                                              const contour_study& study, ground_cache& grounds);

} // namespace coverage
