// The one station the options describe, placed on the earth for a map or a study: its frequency
// (-f), its field at 1 km at its power (from -H and -p by Figure 8 and the ground system, or
// --field-1km, or for a directional station the pattern of --array toward each azimuth), its site
// (--site) and the one ground its contours are carried over (--conductivity and --permittivity,
// or --sea). A map and a study are of one station: a range or a list of any of these is a usage
// error.
#pragma once

#include "cli/directional.h"
#include "cli/options.h"
#include "geo/polygon.h"
#include "geo/site.h"
#include "groundwave/groundwave.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct placed_station {
    std::string label; // --label, or what names the station where it has none
    double freq_mhz = 0.0;
    double field_1km = 0.0; // mV/m at 1 km at its power, all round: a non-directional station's
    std::optional<directional_station> directional; // its pattern, where it has one
    double conductivity_ms_m = 0.0;
    double permittivity = groundwave::land_permittivity;
    geo::site site;
    std::vector<double> azimuths; // of its polygons' vertices: --azimuth, or a degree apart

    // How its contours' distances were found, as a map names it.
    const char* method() const { return directional ? "pattern, groundwave" : "groundwave"; }
};

// The station of the options; throws usage_error naming the option at fault, bad_input for a bad
// array file. what names the run in the messages ("a map", "a study").
placed_station station_of_options(const options& opts, sink& err, const char* what,
                                  const char* unlabelled);

// The station's contour of value mV/m over ground as a polygon: one distance all round, or the
// pattern's toward each azimuth; empty where the ground wave does not fall to the value within
// its reach at any azimuth.
std::optional<geo::contour_polygon> contour_of(const placed_station& station,
                                               const groundwave::ground& ground, double value_mv_m);

} // namespace cli
