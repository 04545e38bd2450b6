// The one station the options describe, placed on the earth for a map or a study: its frequency
// (-f), its field at 1 km at its power (from -H and -p by Figure 8 and the ground system, or
// --field-1km, or for a directional station the pattern of --array toward each azimuth), its site
// (--site) and what its contours are carried over: one ground (--conductivity and --permittivity,
// or --sea), the same mixed path in every direction (--path), or for a map each azimuth's path
// (--paths FILE). A map and a study are of one station: a range or a list of any of these is a
// usage error. The station is the core's (station/placed_station.h), which finds its contours;
// this reads it from the options and names it.
#pragma once

#include "cli/options.h"
#include "cli/output.h"
#include "station/placed_station.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct options_station {
    std::string label;            // --label, or what names the station where it has none
    std::vector<double> azimuths; // of its polygons' vertices: --azimuth, a degree apart, or those
                                  // of --paths
    station::placed_station placed;
    std::optional<std::string> paths_file; // the name of --paths in messages, where given
    bool bad_path_lines = false;           // a line of --paths was bad, and reported

    // How its contours' distances were found, as a map names it: over a path, by which method.
    std::string method() const;
};

// The station of the options; throws usage_error naming the option at fault, bad_input for a bad
// array file. what names the run in the messages ("a map", "a study").
options_station station_of_options(const options& opts, sink& err, const char* what,
                                   const char* unlabelled);

} // namespace cli
