// A station placed on the earth: its frequency, its site, what it radiates toward each bearing
// (a tower's one field all round, or a directional array's pattern) and the ground its ground
// wave crosses (one ground, one mixed path in every direction, or a path per azimuth). It gives
// its field toward a bearing at a distance, its contour's distance along a bearing and its
// contours as polygons round its site, the one way every map, study and contour run finds them:
// along each azimuth the ground wave of the pattern's field in that direction over that
// direction's ground, as 47 CFR 73.183(d) and 73.185 have a station's contour found.
//
// Its grounds (their surface impedances and residue roots) and its paths' equivalent distances
// are made once, when it is placed, for all its fields and contours.
#pragma once

#include "coverage/ground_cache.h"
#include "coverage/horizontal_pattern.h"
#include "coverage/path.h"
#include "coverage/path_field.h"
#include "coverage/station_contours.h"
#include "geo/polygon.h"
#include "geo/site.h"
#include "groundwave/groundwave.h"
#include "station/directional_station.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace station {

// What a station radiates in the horizontal plane: its inverse-distance field at 1 km toward
// each bearing.
class station_pattern {
public:
    // A tower's (or any non-directional station's) one field all round, mV/m at 1 km.
    static station_pattern of_tower(double field_1km_mv_m);
    // A directional array's pattern filed, augmented where augmented.
    static station_pattern of_array(directional_station array);

    // mV/m at 1 km toward a bearing in degrees true.
    double field_1km(double azimuth_deg) const;
    bool directional() const { return array_.has_value(); }
    // The array's station, or null for a tower's.
    const directional_station* array() const { return array_ ? &*array_ : nullptr; }

private:
    double field_1km_ = 0.0;
    std::optional<directional_station> array_;
};

// One ground all round: a conductivity in mS/m and a relative permittivity.
struct one_ground {
    double conductivity_ms_m;
    double permittivity = groundwave::land_permittivity;
};

// The path along one azimuth, degrees true.
struct azimuth_path {
    double azimuth_deg;
    coverage::path path;
};

// The ground a station's ground wave crosses: one ground, one path the same in every direction,
// or a path along each of the azimuths listed (each path holding to coverage::check_path's
// rules, each azimuth listed once: 0 and 360 are one).
using ground_around = std::variant<one_ground, coverage::path, std::vector<azimuth_path>>;

// What a station is placed with.
struct placement {
    double freq_mhz;
    std::optional<geo::site> site; // its polygons need it; its fields and distances do not
    station_pattern pattern;
    ground_around ground;
    coverage::mixed_path_method mixed_path = coverage::mixed_path_method::equivalent_distance;
};

class placed_station {
public:
    explicit placed_station(placement p);

    double freq_mhz() const { return placed_.freq_mhz; }
    const std::optional<geo::site>& site() const { return placed_.site; }
    const station_pattern& pattern() const { return placed_.pattern; }
    const ground_around& ground() const { return placed_.ground; }
    coverage::mixed_path_method mixed_path() const { return placed_.mixed_path; }
    // Whether each azimuth has its own path, and a contour's distance its own bearing's.
    bool path_per_azimuth() const;

    // The field in mV/m at distance_km toward a bearing; empty outside the model's distances,
    // or where a mixed path's equivalent distance lies past its reach.
    std::optional<double> field_toward(double azimuth_deg, double distance_km) const;

    // The least distance along a bearing at which the field first falls to value_mv_m; empty
    // where it is already below it at the model's nearest distance (no line to draw there) or
    // still above it at the model's reach. Over a path per azimuth the bearing must be one listed
    // (std::out_of_range otherwise).
    std::optional<double> contour_km(double azimuth_deg, double value_mv_m) const;
    // Whether that contour lies nearer than the model's first distance.
    bool nearer_than_reach(double azimuth_deg, double value_mv_m) const;

    // Along each azimuth in turn, the pattern's field and the distance of each value's contour.
    std::vector<coverage::azimuth_contours> contours_along(const std::vector<double>& azimuths_deg,
                                                           const std::vector<double>& values_mv_m) const;

    // The contour of value_mv_m as a polygon with a vertex at each azimuth: one distance all round
    // where the station radiates and is carried alike in every direction, else each azimuth's
    // own; empty where the ground wave does not fall to the value within its reach at some
    // azimuth. The station must have a site (std::logic_error otherwise).
    std::optional<geo::contour_polygon> contour_polygon(double value_mv_m,
                                                        const std::vector<double>& azimuths_deg) const;

private:
    // The grounds made once: one ground's curve, or each distinct path's field.
    struct made_grounds {
        coverage::ground_cache cache; // the paths' grounds, outliving their fields
        std::optional<groundwave::ground> one;
        std::vector<std::pair<coverage::path, std::unique_ptr<coverage::path_field>>> fields;
        std::map<double, const coverage::path_field*> field_at; // a path per azimuth's
    };
    const coverage::path_field* path_toward(double azimuth_deg) const;

    placement placed_;
    std::unique_ptr<made_grounds> grounds_;
};

} // namespace station
