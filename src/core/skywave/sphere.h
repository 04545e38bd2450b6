// The rule's own earth for the skywave: 47 CFR 73.190's Formula 1 reckons a path on a sphere of
// 111.18 km a degree of arc, and so does everything here (the maps and the daytime study use the
// ellipsoid of geo/geodesic.h instead). Sites are in degrees, north and east positive.
//
// A path from a transmitting terminal T to a receiving terminal R:
//
//   d° = arccos[sin aT sin aR + cos aT cos aR cos(bR - bT)]       the great-circle arc (Eq. 5)
//   d  = 111.18 d°  km                                             its length (Eq. 4)
//   D  = sqrt(40000 + d^2)  km                                     the slant distance (Eq. 2)
//
// its midpoint M, the point of the great circle halfway from T to R (the geometric midpoint that
// the rule's Eq. 6 and 7 give, without their singular cases: a path along a meridian or through
// a pole), and the geomagnetic latitude of M with the pole fixed at 78.5 N, 69 W (Eq. 3):
//
//   PhiM = arcsin[sin aM sin 78.5° + cos aM cos 78.5° cos(69 + bM)].
#pragma once

#include "geo/site.h"

namespace skywave {

constexpr double km_per_degree = 111.18;
// The height term of the slant distance, 200 km squared.
constexpr double slant_height_squared_km2 = 40000.0;
// The geomagnetic pole of the rule's formula.
constexpr double pole_lat_deg = 78.5, pole_lon_deg = -69.0;

// The great circle between two sites on the rule's sphere.
struct sky_path {
    double arc_deg;                  // d°
    double distance_km;              // d
    double slant_km;                 // D
    double azimuth_deg;              // at T toward R, degrees true in [0, 360)
    geo::site midpoint;              // M
    double geomagnetic_latitude_deg; // PhiM, unrounded
};

sky_path path_between(geo::site transmitter, geo::site receiver);

// The slant distance of a path of distance_km.
double slant_km(double distance_km);

// The point halfway along the great circle from a to b.
geo::site great_circle_midpoint(geo::site a, geo::site b);

// The geomagnetic latitude of a point by the rule's Eq. 3, degrees.
double geomagnetic_latitude_deg(geo::site point);

// The site reached from a site by distance_km along the great circle of the rule's sphere that
// leaves it at azimuth_deg.
geo::site along_great_circle(geo::site from, double azimuth_deg, double distance_km);

} // namespace skywave
