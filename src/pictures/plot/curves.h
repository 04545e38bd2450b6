// What the charts show, taken from the program's own evaluation and chart readers (which show
// no progress messages), so that a picture can never disagree with the numbers on the screen or
// the command line: the Figure 8 field at a height, each class's minimum height at a frequency
// (class A held below 0.75 MHz, as the evaluation holds it), and a station's numbers.
#pragma once

#include "antenna/evaluate.h"

namespace plot {

// The chart view's pages, in the order Tab and PgDn take them.
enum class chart { figure_8, figure_7, groundwave };

// The station classes in the evaluation's order, the class box's.
using antenna::class_a;
using antenna::class_bd;
using antenna::class_c;
using antenna::class_count;
using antenna::station_class;

// The station a chart is drawn for, and how it is judged.
struct station {
    double freq;   // MHz
    double ant_wl; // wavelengths
    double pwr;    // kW
    antenna::rule judged_by = antenna::rule::of_1991;
    double ground_correction = 0.0; // mV/m, 0 or less, taken off the Figure 8 field
};

// Everything the screen shows for the station.
antenna::evaluation numbers_of(const station& s);

// The Figure 8 field in mV/m at 1 km for 1 kW at a height in wavelengths.
double figure_8_field(double ant_wl);
// A class's minimum height in metres at a frequency in MHz, as the evaluation takes it.
double min_height(station_class c, double freq);
// Metres of a height in wavelengths at a frequency, as the height conversion computes them.
double metres_of(double ant_wl, double freq);

// The axes' spans.
constexpr double fig8_wl_first = antenna::height_range_wl.low,
                 fig8_wl_last = antenna::height_range_wl.high;
constexpr double fig8_field_first = 200.0, fig8_field_last = 450.0, fig8_field_step = 50.0;
constexpr double fig7_mhz_first = units::am_band_mhz.low, fig7_mhz_last = units::am_band_mhz.high;
constexpr double fig7_height_first = 40.0, fig7_height_last = 180.0, fig7_height_step = 20.0;

// An axis's span and the step of its ticks.
struct tick_span {
    double first;
    double last;
    double step;
};

// A height axis for Figure 7 that shows the curves and the station's height: 40 to 180 m in
// steps of 20, widened to whole steps to take in a height outside it, the step doubled (and so
// on) while that would make more than ten steps.
tick_span figure_7_heights(double ant_m);

// A field axis for Figure 8 that shows the curve, every class minimum of the station's rule and
// the station's field: 200 to 450 mV/m in steps of 50, its foot lowered by whole steps to take
// in a minimum or a field below 200 (the 2016 rule's 180 for class C, a field less a ground
// correction).
tick_span figure_8_fields(const antenna::evaluation& n);

} // namespace plot
