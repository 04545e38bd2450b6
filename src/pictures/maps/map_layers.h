// What a map of stations shows: each station's site and its contours as polygons on the earth,
// with what names them in a GIS (the station's label, its frequency, each contour's value and the
// method its distances came from). GeoJSON and KML are written from it.
#pragma once

#include "geo/polygon.h"
#include "geo/site.h"

#include <string>
#include <vector>

namespace maps {

struct map_contour {
    double value_mv_m;
    geo::contour_polygon polygon;
};

struct map_station {
    std::string label; // the station's call sign or label, as the user gave it
    double freq_mhz;
    std::string method; // how the contour distances were found, e.g. "groundwave"
    geo::site site;
    std::vector<map_contour> contours;
};

// A ring of longitude and latitude as a map file holds it: closed (its last point its first) and
// counterclockwise, the area it bounds on its left, every longitude within -180 to 180.
using map_ring = std::vector<geo::site>;

// A contour's polygon as a map file's polygons: one ring for a contour that stays clear of the
// antimeridian; one for each side where it crosses, cut along it, as RFC 7946 asks; a contour
// round a pole reaches the pole along the cut. None for a polygon of fewer than three vertices.
std::vector<map_ring> map_rings(const geo::contour_polygon& polygon);

} // namespace maps
