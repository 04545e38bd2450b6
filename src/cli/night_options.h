// The night's options, read into typed values: the receiving point of --skywave (--to), an
// engineer's reading of Figure 6a for it (--departure-angles), the proposed station's class
// (--class, A to D, which the night tells apart), and the root-sum-square method of the
// others' limits (--comparative: the rule's alternate method for comparative studies).
#pragma once

#include "geo/site.h"
#include "skywave/departure.h"
#include "skywave/night.h"
#include "skywave/rss.h"

#include <optional>

namespace cli {

// What a night run does: the skywave's rows, the nighttime study, the interference-free contour.
enum class night_run { skywave, study, nif };

struct night_request {
    std::optional<geo::site> to;                                  // --to: one receiving point
    std::optional<skywave::departure_angles> angles;              // --departure-angles
    skywave::night_class station_class = skywave::night_class::b; // --class
    skywave::rss_method method = skywave::rss_method::standard;   // --comparative
};

// --departure-angles DEG1,DEG2,DEG3: curve 1's, curve 2's and curve 3's, degrees, the second
// not above the third. Throws value_error.
skywave::departure_angles read_departure_angles(const char* text);

// --class and a study file's class cell at night: A, B, C or D. Throws value_error.
skywave::night_class read_night_class(const char* text);

} // namespace cli
