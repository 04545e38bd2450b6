// Where two contours overlap on the earth, and how much. Both polygons are projected onto one
// plane by the azimuthal equidistant projection centred halfway between their stations, which
// keeps every distance and azimuth from that centre: about both stations and along the line
// between them the plane holds the earth's distances, and an area across a contour a few hundred
// km wide is within a fraction of a percent of the ellipsoid's (the projection stretches an area
// by about 1 + (r / R)^2 / 6 at r km from its centre, R the earth's radius: 0.1 percent at 500
// km). Their intersection is computed there by Boost.Geometry.
#pragma once

#include "geo/polygon.h"

namespace geo {

struct overlap {
    bool overlaps = false; // the interiors meet somewhere: the intersection has an area
    double area_km2 = 0.0; // the intersection's area
};

// The overlap of two contours. Contours that cannot reach each other (their stations farther
// apart than both farthest distances) are not projected at all.
overlap overlap_of(const contour_polygon& a, const contour_polygon& b);

} // namespace geo
