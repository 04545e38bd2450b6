// Pictures of the two FCC 73.190 charts with a station on them, as standalone SVG documents for a
// report, and what every exhibit says of itself. The curves are sampled from the program's own
// chart readers (plot/curves.h); the screen's chart view (chart_view/chart_view.h) draws the
// same curves into the page of cells.
#pragma once

#include "plot/curves.h"

#include <iosfwd>
#include <string>

namespace plot {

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
