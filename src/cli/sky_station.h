// The options' one station as the night takes it: its frequency (-f), its site (--site), its
// class (--class) and its radiation toward the sky (skywave/radiation.h) at its night power (-p):
// a tower's field at 1 km (Figure 8 at -H and the ground system, or --field-1km) times the
// tower's f(theta), or the pattern of --array sized from -p. A field given without a height
// takes a quarter-wave tower's f(theta); the station's method says so.
#pragma once

#include "cli/options.h"
#include "cli/output.h"
#include "skywave/night.h"

#include <string>

namespace cli {

struct sky_station {
    skywave::night_station station;
    std::string radiation_method; // how its radiation was had, as the rows' method names it
};

// Throws usage_error naming the option at fault, bad_input for a bad array file.
sky_station sky_station_of_options(const options& opts, sink& err, const char* unlabelled);

// The radiation of a tower of height_deg (or, where none is given, a quarter-wave one) and its
// field at 1 km, and its method's words.
skywave::radiation tower_sky_radiation(double field_1km, std::optional<double> height_deg,
                                       std::string& method);

} // namespace cli
