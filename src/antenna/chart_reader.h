// Chart reading by diagonal rational-function interpolation (the Bulirsch-Stoer tableau) over a
// whole table of 24 points. A reading starts at the entry nearest the argument and adds
// corrections, one tableau level at a time, until one is smaller than 0.01 or the run covers the
// whole table. A guard keeps the result on the chart where the rational function has a pole
// close to the argument. Nothing here touches the screen, so tests and benchmarks can read the
// charts directly; the progress messages belong to figure_8 and figure_7.
#pragma once

#include "antenna/chart_tables.h"

namespace antenna {

// How a reading ended.
enum class reading_end {
    exact_hit,  // the argument is a table entry; its value is returned as it stands
    early_stop, // a correction below 0.01 stopped the reading
    full_depth, // all 23 levels were computed
};

// One reading and how it came about.
struct chart_reading {
    double value;    // the result, on the chart
    double tableau;  // the tableau's own result before the guard looked at it
    int start;       // index of the starting entry
    int corrections; // corrections added to the starting entry
    int levels;      // tableau levels computed, 0 to 23
    reading_end end;
    bool guarded;    // the tableau's result lay off the chart and was replaced
};

// Reads the curve y_row of the table whose argument row is x_row at x.
chart_reading read_chart(const chart_row& x_row, const chart_row& y_row, double x);

// The two charts without their progress messages: Figure 8 at a height in wavelengths, and
// Figure 7 at a frequency in MHz on the curve of class number 1 (C), 2 (B/D) or 3 (A).
chart_reading read_figure_8(double ant_wl);
chart_reading read_figure_7(double freq, int class_number);

} // namespace antenna
