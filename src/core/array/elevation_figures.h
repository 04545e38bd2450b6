// The figures of a pattern at one elevation, as a row of the array's report gives them: k, the
// RSS, Q at that elevation and the RMS over azimuth of each pattern there.
#pragma once

#include "array/augmentation.h"
#include "array/pattern.h"

#include <optional>

namespace array {

struct elevation_figures {
    double elevation_deg;
    double k;
    double e_rss;
    double q; // Q(theta), Q at the horizon times g(theta)
    double rms_theoretical;
    double rms_standard;
    std::optional<double> rms_augmented; // when augmented
};

elevation_figures figures_at(const standard_pattern& pattern, double elevation_deg);
elevation_figures figures_at(const augmented_pattern& pattern, double elevation_deg);

} // namespace array
