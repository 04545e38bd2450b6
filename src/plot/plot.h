// Pictures of the two FCC 73.190 charts with a station on them: the chart view, which draws
// Figure 8 or Figure 7 into the page of cells like every other screen of the program, and a
// standalone SVG of either chart for a report. Both sample their curves from the program's own
// chart readers (plot/curves.h) and build on a pure raster of dots (plot/raster.h).
#pragma once

#include "plot/curves.h"

#include <iosfwd>
#include <string>

namespace plot {

// Draws a page of the chart view for the station over the whole screen: title, axes with ticks,
// the curves, the class minimums or the ground wave's levels, the station's point, a caption
// with its numbers and the keys.
void draw_chart_page(chart which, const station& s);

// The chart view: shows Figure 8 for the station, goes on to Figure 7 and the ground wave on Tab
// and PgDn and back on PgUp, and
// returns on Esc, Enter or Q; any other key rings. It draws over the whole screen (the caller
// saves and restores the screen around it, as for the browser).
void chart_view(const station& s);

// What an exhibit says of itself under its caption: the program and version that made it, the
// day it was made, and the station's name; each empty where unknown (no line when all are).
struct exhibit {
    std::string made_by; // "varnok 1.0"
    std::string date;    // "2026-12-30"
    std::string label;   // a call sign, shown with its controls escaped
};

// The exhibit's own line, under a picture's caption: "Station KAAA. Made by varnok 1.0 on
// 2026-12-30."; empty when the exhibit says nothing.
std::string exhibit_line(const exhibit& about);

// Writes a chart for the station as a standalone SVG document; false when the stream failed.
bool write_svg(std::ostream& out, chart which, const station& s, const exhibit& about = {});

} // namespace plot
