// The evaluation of one station as a pure function: from the frequency, the height in
// wavelengths and the power, every number the main screen shows (the height in four units, the
// Figure 8 field, the field for the power at one kilometre and at one mile, and for each class
// its minimum field and height with the two verdicts), and for each class the height at which
// the Figure 8 field first reaches that class's minimum. It touches no station data and no
// screen; the screen's calc_wl and calc_am draw from it, and so does the command line.
#pragma once

#include "antenna/antenna.h"

#include <optional>

namespace antenna {

// A closed range of values; both ends are accepted.
struct value_range {
    double low, high;
    constexpr bool holds(double value) const { return value >= low && value <= high; }
};

// The ranges the screen's entry keeps: those of frequency and height are the spans of the chart
// tables, so a reading never extrapolates.
constexpr value_range freq_range_mhz{0.54, 1.70};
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
    int class_number;     // the Figure 7 curve: 3 (A), 2 (B/D), 1 (C)
    double min_field;     // mV/m at 1 km for 1 kW
    double min_height_m;  // Figure 7, or the fixed class A minimum below 0.75 MHz
    bool min_height_read; // whether min_height_m was read from Figure 7
    bool field_ok;        // the 1-kW Figure 8 field reaches min_field
    bool height_ok;       // the height in metres reaches min_height_m
    // The least height (to 0.0001 wl, within the Figure 8 chart) whose 1-kW field reaches
    // min_field, in metres at the station's frequency; empty if no height on the chart does.
    std::optional<double> field_height_m;
};

constexpr int class_count = 3;

struct evaluation {
    double freq_mhz;
    height_units height;
    double power_kw;
    double field_1kw_1km; // Figure 8 at the height: mV/m at 1 km for 1 kW
    double field_1km;     // for the power, mV/m
    double field_1mi;     // for the power at one mile, by inverse distance
    class_evaluation classes[class_count]; // A, B/D, C: the order of the class box
};

// Evaluates a station; freq, height_wl and power must lie within their ranges above.
evaluation evaluate(double freq, double height_wl, double power);

// The same for a height the caller holds in all four units, one of them perhaps as typed and
// the others derived from it: the field is read at height.wl, the height verdicts compare
// height.m, and the four come back as given.
evaluation evaluate(double freq, const height_units& height, double power);

// The least height in wavelengths on the 0.0001 wl steps of the Figure 8 chart whose 1-kW field
// reaches min_field, or empty when none does.
std::optional<double> least_height_reaching(double min_field);

} // namespace antenna
