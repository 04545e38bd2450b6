// A directional array's exhibit as a standalone SVG, as 47 CFR 73.150(b)(2) and 73.152(d) ask
// it filed: the pattern in polar coordinates, true north up, its rings a division of 1, 2, 2.5
// or 5 times a power of ten apart, with the fields under a tenth of the maximum again on an
// enlarged scale; the RMS of the standard and theoretical patterns and the RSS tabulated on the
// page; titled "Standard Horizontal Plane Pattern", or "Modified Standard Pattern" when
// augmented, with each augmented sector's central azimuth marked, its limits drawn and the
// unaugmented values inside it as a broken line; a sketch of the towers' layout with their
// parameters; and the exhibit line.
#pragma once

#include "antenna/station_classes.h"
#include "array/augmentation.h"
#include "array/pattern.h"
#include "coverage/proof.h"
#include "plot/plot.h"
#include "survey/survey.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace plot {

// What the page says of the station under its title, where the run gives it: the frequency and
// the class.
struct pattern_station {
    std::optional<double> freq_mhz;
    std::optional<antenna::station_class> station_class;
};

// The standard pattern at an elevation (the horizontal plane at 0) on a page of its own; false
// when the stream failed.
bool write_array_svg(std::ostream& out, const array::standard_pattern& pattern, double elevation_deg,
                     const exhibit& about = {}, const pattern_station& station = {});

// The modified standard pattern, its augmentations marked.
bool write_array_svg(std::ostream& out, const array::augmented_pattern& pattern, double elevation_deg,
                     const exhibit& about = {}, const pattern_station& station = {});

// A radial's measured inverse-distance field at 1 km, drawn on the pattern at its bearing for a
// proof of performance (47 CFR 73.151): filled inside the pattern, hollow beyond it.
struct measured_field {
    std::string label;
    double bearing_deg;
    double field_1km;
    bool within_pattern;
};

// A proof of performance (47 CFR 73.151) on the pattern's page: the fitted radials' measured
// fields on the pattern; under the towers, the proof's figures (the measured RMS against the least
// it must reach, 85 % of the pattern's RMS or the class's minimum, and whether each radial lies
// within the pattern), its verdict, and each radial's measured fields against distance with its
// fitted curve, as the survey's own exhibit draws them.
struct proof_exhibit {
    std::vector<measured_field> measured;       // the fitted radials, in the order of the proof
    const survey::result* result;               // every radial, for the panels
    const std::vector<survey::radial>* radials; // as measured, with the points left out
    survey::site site;
    const coverage::proof* proof;
    double class_minimum_mv_m; // the class's minimum for the nominal power; 0 without a class
    bool proved;               // the verdict: every radial within the pattern, and the RMS test
};

// The pattern with the proof on its page.
bool write_array_svg(std::ostream& out, const array::standard_pattern& pattern,
                     const proof_exhibit& proof, const exhibit& about = {},
                     const pattern_station& station = {});
bool write_array_svg(std::ostream& out, const array::augmented_pattern& pattern,
                     const proof_exhibit& proof, const exhibit& about = {},
                     const pattern_station& station = {});

// The rings of a polar scale: `step` apart out to `outer`, the least multiple of the step that
// holds `largest`, with the step 1, 2, 2.5 or 5 times a power of ten chosen for the largest
// scale that keeps 4 to 10 rings.
struct polar_scale {
    double step, outer;
};
polar_scale polar_scale_for(double largest);

} // namespace plot
