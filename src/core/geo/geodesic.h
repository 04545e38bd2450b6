// The geodesics between sites on the WGS 84 ellipsoid, from GeographicLib (Karney's solution,
// accurate to some nanometres at any distance): a contour's distance is reckoned along the
// geodesic from the station, and two stations are as far apart as the geodesic between them.
// Distances are in km, azimuths in degrees clockwise from true north.
#pragma once

#include "geo/site.h"

namespace geo {

// The site reached from a site by going distance_km along the geodesic that leaves it at
// azimuth_deg (the direct problem).
site destination(site from, double azimuth_deg, double distance_km);

// The geodesic between two sites (the inverse problem): its length, the azimuth at which it
// leaves from toward to, and the azimuth at which the geodesic leaves to toward from.
struct course {
    double distance_km;
    double azimuth_deg;      // at from, toward to: -180 to 180
    double back_azimuth_deg; // at to, toward from: -180 to 180
};
course course_between(site from, site to);

// The point halfway along the geodesic between two sites.
site midpoint(site a, site b);

// An azimuth brought into [0, 360).
double normalized_azimuth(double azimuth_deg);

} // namespace geo
