// The one station the options describe, placed on the earth for a map or a study: its frequency
// (-f), its field at 1 km at its power (from -H and -p by Figure 8 and the ground system, or
// --field-1km), its site (--site) and the one ground its contours are carried over
// (--conductivity and --permittivity, or --sea). A map and a study are of one station: a range
// or a list of any of these is a usage error.
#pragma once

#include "cli/options.h"
#include "geo/site.h"
#include "groundwave/groundwave.h"

#include <optional>
#include <string>

namespace cli {

struct placed_station {
    std::string label; // --label, or what names the station where it has none
    double freq_mhz = 0.0;
    double field_1km = 0.0; // mV/m at 1 km at its power
    double conductivity_ms_m = 0.0;
    double permittivity = groundwave::land_permittivity;
    geo::site site;
};

// The station of the options; throws usage_error naming the option at fault. what names the run
// in the messages ("a map", "a study").
placed_station station_of_options(const options& opts, const char* what, const char* unlabelled);

} // namespace cli
