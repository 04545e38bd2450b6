// Pictures of the ground wave: a standalone SVG in the manner of the Commission's ground-wave
// graphs, and the chart view's third page (the same family of curves in the terminal).
#pragma once

#include "antenna/evaluate.h"
#include "plot/curves.h"
#include "plot/groundwave_family.h"
#include "plot/plot.h"

#include <iosfwd>

namespace plot {

// Writes the station's ground-wave picture as a standalone SVG, with what it says of itself under
// its caption (plot.h's exhibit); false when the stream failed.
bool write_groundwave_svg(std::ostream& out, const groundwave_station& s, const exhibit& about = {});

// Draws the chart view's ground-wave page for the station, whose numbers are n: the family of
// curves for its frequency and field at 1 km, the 2 and 0.5 mV/m levels across, the keys.
void draw_groundwave_page(const station& s, const antenna::evaluation& n);

} // namespace plot
