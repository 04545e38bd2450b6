// The chart view: Figure 8, Figure 7 and the ground wave with a station on them, drawn into the
// page of cells like every other screen of the program, from the same curves as the SVG
// exhibits (plot/curves.h) over a pure raster of dots (chart_view/raster.h).
#pragma once

#include "plot/plot.h"

namespace plot {

// Draws a page of the chart view for the station over the whole screen: title, axes with ticks,
// the curves, the class minimums or the ground wave's levels, the station's point, a caption
// with its numbers and the keys.
void draw_chart_page(chart which, const station& s);

// The chart view: shows Figure 8 for the station, goes on to Figure 7 and the ground wave on Tab
// and PgDn and back on PgUp, and returns on Esc, Enter or Q; any other key rings. It draws over
// the whole screen (the caller saves and restores the screen around it, as for the browser).
void chart_view(const station& s);

} // namespace plot
