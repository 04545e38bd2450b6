// The skywave a station lays at a point, 47 CFR 73.185 with the formulas of 73.190: the path on
// the rule's sphere, the angles of departure, the radiation at the pertinent angles (for 50 %
// values at curve 1's angle; for 10 % values the greatest between curves 2 and 3, 73.185(c)),
// Formula 1 and 2 for 100 mV/m at 1 km, and the field, both percentages.
//
// The rule's example (73.185(d)): from 40-00-00N 100-00-00W toward 44-26-05N 93-32-54W, 724 km,
// the angles 9.6 and 16.6 degrees, 260 mV/m between them: Delta 8.42 dB and a 10 % field of
// 0.1616 mV/m.
#pragma once

#include "skywave/departure.h"
#include "skywave/radiation.h"
#include "skywave/sphere.h"

#include "geo/site.h"

#include <optional>

namespace skywave {

struct sky_point {
    sky_path path;
    departure_angles angles;
    double geomagnetic_latitude_deg; // as carried into the formulas: to 0.1 degree
    double radiation_50_mv_m;        // at curve 1's angle
    double radiation_10_mv_m;        // the greatest between curve 2's and curve 3's
    double fc50_dbu, fc10_dbu;       // as carried: to 0.01 dB
    double skywave_50_mv_m, skywave_10_mv_m;
};

// A station's skywave at a receiving point, the angles of departure computed, or an engineer's
// reading of Figure 6a where given. The point must not be the station's own site.
sky_point skywave_at(const radiation& station, geo::site site, geo::site receiver,
                     const std::optional<departure_angles>& given = std::nullopt);

// The same at distance_km along the great circle leaving the site at azimuth_deg.
sky_point skywave_along(const radiation& station, geo::site site, double azimuth_deg, double distance_km,
                        const std::optional<departure_angles>& given = std::nullopt);

// The 10 % skywave alone, mV/m, as a nighttime limit adds it up.
double skywave_10_mv_m(const radiation& station, geo::site site, geo::site receiver);

// The 50 % skywave at distance_km along the great circle leaving the site at azimuth_deg, mV/m,
// as a class A station's skywave contour is found.
double skywave_50_along(const radiation& station, geo::site site, double azimuth_deg,
                        double distance_km);

} // namespace skywave
