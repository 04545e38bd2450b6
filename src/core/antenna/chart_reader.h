// Chart reading. A curve's 24 points are read by diagonal rational-function interpolation (the
// Bulirsch-Stoer tableau) over the whole table: a reading starts at the entry nearest the
// argument and adds corrections, one tableau level at a time, until one is smaller than 0.01 or
// the run covers the whole table. Near a pole of the rational function the tableau strays from
// the chart, so each curve's reading rule (chart_tables.h) names the brackets read instead by a
// monotone cubic through the same points; any other tableau reading is kept within its bracket's
// two values, and replaced by the cubic's value where it still strays from the cubic. Nothing here touches the screen, so tests and benchmarks can read the charts
// directly; the progress messages belong to figure_8 and figure_7.
#pragma once

#include "antenna/chart_tables.h"

namespace antenna {

// How a reading ended.
enum class reading_end {
    exact_hit,  // the argument is a table entry; its value is returned as it stands
    early_stop, // a correction below 0.01 stopped the reading
    full_depth, // all 23 levels were computed
};

// Which method gave the value.
enum class reading_method {
    table_entry, // the argument is an entry
    tableau,     // the tableau's own result
    bracket_end, // the tableau left its bracket's two values and was brought to the nearer one
    cubic,       // the argument lies in a bracket that the curve's rule reads with the cubic
    safety_net,  // the tableau strayed from the chart and the cubic's value replaced it
};

// One reading and how it came about.
struct chart_reading {
    double value;    // the result, on the chart: inside the table, within its bracket's two values
    double tableau;  // the tableau's own result
    int start;       // index of the starting entry
    int corrections; // corrections added to the starting entry
    int levels;      // tableau levels computed, 0 to 23
    reading_end end;
    bool guarded; // the safety net replaced the tableau's result
    reading_method method;
    double cubic; // the monotone cubic at the argument
    int bracket;  // index of the bracket's lower entry (the end pair outside the table)
};

// Reads the curve y_row of the table whose argument row is x_row at x, by the curve's rule.
chart_reading read_chart(const chart_row& x_row, const chart_row& y_row, double x);
// The same by a rule given.
chart_reading read_chart(const chart_row& x_row, const chart_row& y_row, const curve_reading_rule& rule,
                         double x);

// The index k of the bracket x_row[k] <= x <= x_row[k + 1]; outside the table the end pair's.
int bracket_at(const chart_row& x_row, double x);

// The monotone piecewise cubic Hermite interpolant through the curve at x, with the slopes of
// Fritsch and Butland. It passes through every entry, keeps the curve's direction in every
// bracket and never leaves a bracket's two values; outside the table it extends the end
// bracket's cubic.
double monotone_cubic(const chart_row& x_row, const chart_row& y_row, double x);

// The two charts without their progress messages: Figure 8 at a height in wavelengths, and
// Figure 7 at a frequency in MHz on the curve of class number 1 (C), 2 (B/D) or 3 (A).
chart_reading read_figure_8(double ant_wl);
chart_reading read_figure_7(double freq, int figure7_curve);

} // namespace antenna
