// A directional array's exhibit as a standalone SVG, as 47 CFR 73.150(b)(2) and 73.152(d) ask
// it filed: the pattern in polar coordinates, true north up, its rings a division of 1, 2, 2.5
// or 5 times a power of ten apart, with the fields under a tenth of the maximum again on an
// enlarged scale; the RMS of the standard and theoretical patterns and the RSS tabulated on the
// page; titled "Standard Horizontal Plane Pattern", or "Modified Standard Pattern" when
// augmented, with each augmented sector's central azimuth marked, its limits drawn and the
// unaugmented values inside it as a broken line; a sketch of the towers' layout with their
// parameters; and the exhibit line.
#pragma once

#include "array/augmentation.h"
#include "array/pattern.h"
#include "plot/plot.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace plot {

// The standard pattern at an elevation (the horizontal plane at 0) on a page of its own; false
// when the stream failed.
bool write_array_svg(std::ostream& out, const array::standard_pattern& pattern, double elevation_deg,
                     const exhibit& about = {});

// The modified standard pattern, its augmentations marked.
bool write_array_svg(std::ostream& out, const array::augmented_pattern& pattern, double elevation_deg,
                     const exhibit& about = {});

// A radial's measured inverse-distance field at 1 km, drawn on the pattern at its bearing for a
// proof of performance (47 CFR 73.151): filled inside the pattern, hollow beyond it.
struct measured_field {
    std::string label;
    double bearing_deg;
    double field_1km;
    bool within_pattern;
};

// The pattern with the radials' measured fields on it.
bool write_array_svg(std::ostream& out, const array::standard_pattern& pattern,
                     const std::vector<measured_field>& measured, const exhibit& about = {});
bool write_array_svg(std::ostream& out, const array::augmented_pattern& pattern,
                     const std::vector<measured_field>& measured, const exhibit& about = {});

// The rings of a polar scale: `step` apart out to `outer`, the least multiple of the step that
// holds `largest`, with the step 1, 2, 2.5 or 5 times a power of ten chosen for the largest
// scale that keeps 4 to 10 rings.
struct polar_scale {
    double step, outer;
};
polar_scale polar_scale_for(double largest);

} // namespace plot
