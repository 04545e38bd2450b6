// A contour on the earth: around its station, the vertex at each azimuth at the contour's
// distance in that direction along the geodesic. A non-directional station over one ground has
// one distance all round; a directional one, or one over a path per azimuth, a distance per
// azimuth. Between the listed azimuths the contour's distance is taken linear in azimuth.
#pragma once

#include "geo/site.h"

#include <vector>

namespace geo {

// 0, 1, ..., 359: the azimuths of a contour drawn a degree apart.
std::vector<double> every_degree();

// The widest turn between neighbouring azimuths round the circle (360 for one azimuth or none).
// A polygon goes round its site only when this is under max_azimuth_gap_deg: past it the vertices
// lie to one side, and the polygon they make does not hold the site.
double widest_azimuth_gap_deg(const std::vector<double>& azimuths_deg);
constexpr double max_azimuth_gap_deg = 180.0;

class contour_polygon {
public:
    // distances_km[i] is the contour's distance at azimuths_deg[i], each more than 0. The
    // azimuths are taken modulo 360 and sorted; one given twice (0 and 360) is kept once, at its
    // first distance. With fewer than three azimuths the polygon has no area.
    contour_polygon(site centre, const std::vector<double>& azimuths_deg,
                    const std::vector<double>& distances_km);
    // The same distance all round.
    contour_polygon(site centre, const std::vector<double>& azimuths_deg, double distance_km);

    site centre() const { return centre_; }
    // In increasing azimuth, from [0, 360): clockwise seen from above, as a map shows it.
    const std::vector<double>& azimuths_deg() const { return azimuths_; }
    const std::vector<double>& distances_km() const { return distances_; }
    const std::vector<site>& vertices() const { return vertices_; }
    double farthest_km() const { return farthest_km_; }

    // The contour's distance toward an azimuth: linear in azimuth between the two listed
    // azimuths on either side of it, round north.
    double distance_toward(double azimuth_deg) const;

private:
    site centre_;
    std::vector<double> azimuths_, distances_;
    std::vector<site> vertices_;
    double farthest_km_ = 0.0;
};

} // namespace geo
