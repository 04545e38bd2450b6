// A station's contours as a standalone SVG exhibit: a polar plot in km around the station, north
// up and bearings clockwise, each contour the line through its distance at every azimuth studied
// (broken where the model gives none), labelled with its field; so a directional station's
// contours show its pattern's shape. Under the plot a table gives each contour's nearest and
// farthest distance with their azimuths, then the caption (frequency, how the field was found,
// the grounds) and the exhibit line.
#pragma once

#include "coverage/path_field.h"
#include "coverage/station_contours.h"
#include "plot/plot.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace plot {

struct contours_exhibit {
    // The study: one row per azimuth, each with a distance per contour value, as
    // station::placed_station::contours_along gives them; the azimuths in the order they are to
    // be joined.
    const std::vector<coverage::azimuth_contours>* rows;
    std::vector<double> values_mv_m; // the contours, in the order of each row's distances
    double freq_mhz;
    std::string station_field; // how the field at 1 km was had: "a directional array's standard pattern"
    std::string ground;        // the grounds, "5 mS/m, permittivity 15" or a path's text
    coverage::mixed_path_method method = coverage::mixed_path_method::equivalent_distance;
    exhibit about; // the program, the day and the station's name
};

// Writes the exhibit as one SVG document; false when the stream failed.
bool write_contours_svg(std::ostream& out, const contours_exhibit& e);

} // namespace plot
