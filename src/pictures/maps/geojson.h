// Stations and their contours as GeoJSON (RFC 7946): a FeatureCollection with, for each station,
// a Feature per contour, a Polygon (a MultiPolygon where the antimeridian cuts it), and a Point
// at its site. Coordinates are longitude first, in degrees on WGS 84, each the shortest decimal
// that reads back as the same double. A contour's properties: station, freq_mhz, contour_mv_m
// and method; the site's: station, freq_mhz and site (in degrees, minutes and seconds).
#pragma once

#include "maps/map_layers.h"

#include <ostream>
#include <vector>

namespace maps {

void write_geojson(std::ostream& out, const std::vector<map_station>& stations);

} // namespace maps
