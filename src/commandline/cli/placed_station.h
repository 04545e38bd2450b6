// The one station the options describe, placed on the earth for a map or a study: its frequency
// (-f), its field at 1 km at its power (from -H and -p by Figure 8 and the ground system, or
// --field-1km, or for a directional station the pattern of --array toward each azimuth), its site
// (--site) and what its contours are carried over: one ground (--conductivity and --permittivity,
// or --sea) or the same mixed path in every direction (--path). A map and a study are of one
// station: a range or a list of any of these is a usage error.
#pragma once

#include "cli/directional.h"
#include "cli/options.h"
#include "coverage/ground_cache.h"
#include "coverage/path.h"
#include "coverage/path_field.h"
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
    std::optional<coverage::path> path; // in every direction, in place of the one ground
    coverage::mixed_path_method mixed_path = coverage::mixed_path_method::equivalent_distance;
    geo::site site;
    std::vector<double> azimuths; // of its polygons' vertices: --azimuth, or a degree apart

    // How its contours' distances were found, as a map names it: over a path, by which method.
    std::string method() const
    {
        if (path)
            return std::string(directional ? "pattern, groundwave, path, " : "groundwave, path, ") +
                   coverage::method_name(mixed_path);
        return directional ? "pattern, groundwave" : "groundwave";
    }
};

// What a station's contours are carried over, made once for all its contours: its one ground,
// or its path and the grounds along it.
class station_ground {
public:
    explicit station_ground(const placed_station& station);
    station_ground(const station_ground&) = delete;
    station_ground& operator=(const station_ground&) = delete;

    // The distance at which a field of e1_mv_m at 1 km falls to value_mv_m; empty nearer than
    // the ground wave's first distance or beyond its reach.
    std::optional<double> contour_km(double e1_mv_m, double value_mv_m) const;
    // Whether that contour lies nearer than the first distance.
    bool nearer_than_reach(double e1_mv_m, double value_mv_m) const;

private:
    std::optional<groundwave::ground> ground_;
    coverage::ground_cache grounds_; // the path's, outliving path_
    std::optional<coverage::path_field> path_;
};

// Why azimuths whose widest gap is gap degrees make no polygon round the site.
std::string surround_refusal(double gap_deg);

// The station of the options; throws usage_error naming the option at fault, bad_input for a bad
// array file. what names the run in the messages ("a map", "a study").
placed_station station_of_options(const options& opts, sink& err, const char* what,
                                  const char* unlabelled);

// The station's contour of value mV/m over its ground as a polygon: one distance all round, or
// the pattern's toward each azimuth; empty where the ground wave does not fall to the value
// within its reach at any azimuth.
std::optional<geo::contour_polygon> contour_of(const placed_station& station,
                                               const station_ground& ground, double value_mv_m);

} // namespace cli
