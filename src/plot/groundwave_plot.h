// Pictures of the ground wave: a standalone SVG in the manner of the Commission's ground-wave
// graphs, and the chart view's third page (the same family of curves in the terminal).
#pragma once

#include "plot/groundwave_family.h"

#include <iosfwd>

namespace plot {

// Writes the station's ground-wave picture as a standalone SVG; false when the stream failed.
bool write_groundwave_svg(std::ostream& out, const groundwave_station& s);

} // namespace plot
