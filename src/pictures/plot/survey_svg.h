// The field survey's exhibit as a standalone SVG, for a filing to carry (47 CFR 73.186(b)(3),
// (b)(4)): for each radial its measured fields against distance on log-log axes, the points left
// out as too close drawn hollow, with the ground-wave curve of its fitted conductivity (the
// conductivity and permittivity named) and its inverse-distance line; then the polar pattern of
// the radials' fields at 1 km, linear in the bearing between radials, with the circle of the
// effective field; and a caption naming the station, frequency, power, rule, version and date.
#pragma once

#include "antenna/station_classes.h"
#include "plot/plot.h"
#include "survey/survey.h"

#include <iosfwd>
#include <string>

namespace plot {

struct survey_exhibit {
    const survey::result* result;
    const std::vector<survey::radial>* radials; // as measured, with the points left out
    survey::site site;
    double power_kw;
    antenna::rule rule;
    exhibit about; // the program, the day and the station's name
};

// Writes the exhibit as one SVG document; false when the stream failed.
bool write_survey_svg(std::ostream& out, const survey_exhibit& e);

} // namespace plot
