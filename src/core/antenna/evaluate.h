// The evaluation of one station as a pure function: from the frequency, the height in
// wavelengths and the power, every number the main screen shows (the height in four units, the
// Figure 8 field, the field for the power at one kilometre and at one mile, and for each class
// its minimum field and height with the two verdicts), and for each class the height at which
// the Figure 8 field first reaches that class's minimum. It touches no station data and no
// screen; the screen's calc_wl and calc_am draw from it, and so does the command line.
#pragma once

#include "antenna/antenna.h"
#include "antenna/station_classes.h"
#include "units/measures.h"

#include <optional>

namespace antenna {

using units::value_range;

// The ranges the screen's entry keeps: those of frequency and height are the spans of the chart
// tables, so a reading never extrapolates.
constexpr value_range freq_range_mhz = units::am_band_mhz;
constexpr value_range height_range_wl{0.05, 0.625};
constexpr value_range power_range_kw{0.01, 50.0};

// Below class_a_chart_mhz class A has a fixed minimum height, the class A curve's value there.
constexpr double class_a_chart_mhz = 0.75;
constexpr double class_a_low_height = 152.0; // m

// The height in the four units of the data row.
struct height_units {
    double wl, ft, m, deg;
};

// Feet, metres and degrees of a height in wavelengths at freq MHz.
height_units convert_height(double height_wl, double freq);

// A height of value in unit at freq MHz in all four units: the unit given keeps the value given,
// and the other three are derived from it (246 ft is 246 ft and 74.98326 m, not 245.99999999999997
// ft through wavelengths and back).
height_units typed_height(double value, height_unit unit, double freq);

// One line of the class box, and the other way to meet its field minimum.
struct class_evaluation {
    const char* name;     // "A", "B/D", "C"
    int figure7_curve;    // the row of its Figure 7 curve: 3 (A), 2 (B/D), 1 (C)
    double min_field;     // mV/m at 1 km for 1 kW, under the rule judged by
    double min_height_m;  // Figure 7, or the fixed class A minimum below 0.75 MHz
    double min_height_ft; // the same height in feet
    bool min_height_read; // whether min_height_m was read from Figure 7
    bool field_ok;        // the 1-kW field (after the ground correction) reaches min_field
    bool height_ok;       // the height in metres reaches min_height_m
    bool ok;              // the rule asks for the height or the field: either one reaches its minimum
    // Whether height_ok judges a height the station gave; false for a station known by its field
    // alone, which ok then judges on the field alone.
    bool height_judged = true;
    // The least height (to 0.0001 wl, within the Figure 8 chart) whose 1-kW field, after the
    // ground correction, reaches min_field, in metres at the station's frequency; empty if no
    // height on the chart does.
    std::optional<double> field_height_m;
};

// The mark of a verdict wherever one is shown as a character: '>' for a value that reaches its
// minimum, '<' for one below it.
constexpr char verdict_mark(bool reached) { return reached ? '>' : '<'; }

// Below the class's minimum height, but meeting its minimum field, which the rule accepts instead.
constexpr bool meets_by_field(const class_evaluation& c) { return !c.height_ok && c.field_ok; }

struct evaluation {
    double freq_mhz;
    height_units height;
    double power_kw;
    rule judged_by;
    double figure8_1kw_1km;                // Figure 8 at the height: mV/m at 1 km for 1 kW, ideal ground
    double ground_correction;              // mV/m, 0 or less: what the station's ground system takes off
    double field_1kw_1km;                  // their sum: the field every other number follows
    double field_1km;                      // for the power, mV/m
    double field_1mi;                      // for the power at one mile, by inverse distance
    class_evaluation classes[class_count]; // A, B/D, C: the order of the class box
};

// Evaluates a station under a rule, with the ground correction (ground_system.h) taken off the
// Figure 8 field; freq, height_wl and power must lie within their ranges above. The defaults are
// the screen's start: the 1991 rule over an ideal ground system.
evaluation evaluate(double freq, double height_wl, double power, rule judged_by = rule::of_1991,
                    double ground_correction = 0.0);

// The same for a height the caller holds in all four units, one of them perhaps as typed and
// the others derived from it: the field is read at height.wl, the height verdicts compare
// height.m, and the four come back as given.
evaluation evaluate(double freq, const height_units& height, double power,
                    rule judged_by = rule::of_1991, double ground_correction = 0.0);

// The least height in wavelengths on the 0.0001 wl steps of the Figure 8 chart whose 1-kW field,
// with the ground correction added, reaches min_field, or empty when none does.
std::optional<double> least_height_reaching(double min_field, double ground_correction = 0.0);

} // namespace antenna
