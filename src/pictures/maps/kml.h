// Stations and their contours as a KML 2.2 document, for the earth viewers: a Folder per station
// holding a Placemark per contour (its outline in the contour's colour, lightly filled; a
// MultiGeometry where the antimeridian cuts it) and a Placemark at its site. Coordinates are
// lon,lat in degrees on WGS 84, each the shortest decimal that reads back as the same double.
#pragma once

#include "maps/map_layers.h"

#include <ostream>
#include <vector>

namespace maps {

void write_kml(std::ostream& out, const std::vector<map_station>& stations);

} // namespace maps
