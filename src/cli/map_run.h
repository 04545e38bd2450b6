// -F geojson and -F kml: the contours of --contour of the options' one station (cli/placed_station.h)
// as polygons round its site, a vertex a degree apart (or at each azimuth of --azimuth) at the
// contour's distance along the geodesic, and the site as a point. A directional station's
// (--array) distances follow its pattern's field toward each azimuth. A contour the ground wave cannot place (still above its
// value at the model's farthest distance) has no polygon: standard error says so, the others are
// written and the status is 1.
#pragma once

#include "cli/options.h"
#include "cli/output.h"

namespace cli {

int write_map(const options& opts, sink& out, sink& err);

} // namespace cli
