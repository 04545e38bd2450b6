// One survey radial's panel, as the survey's exhibit and the proof's draw them: the measured
// fields against distance on log-log axes over whole decades of km and mV/m (from the decade
// below the least value shown to the decade above the largest), the points left out as too
// close drawn hollow, the ground-wave curve of the fitted conductivity (named with its
// permittivity) and the inverse-distance line. The plot area is a rectangle of class
// "plot-area"; every labelled decade tick (class "x-tick", "y-tick") carries its value.
#pragma once

#include "plot/svg_writer.h"
#include "survey/survey.h"

namespace plot {

// The room a panel takes on the page.
constexpr double radial_panel_width = 320, radial_panel_height = 276;

// Draws the radial's panel with its top-left corner at (left, top): measured as the file gives
// it, r its fit. index makes the panel's clip path's id unique in the document.
void draw_radial_panel(svg::writer& w, int index, const survey::radial& measured,
                       const survey::radial_result& r, const survey::site& s, double left, double top);

// The legend of the panels' curve, line and points, from (left, top), four lines of 18 units.
void draw_radial_legend(svg::writer& w, double left, double top, const survey::site& s);

} // namespace plot
