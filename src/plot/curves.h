// What the charts show, read from the program's own chart readers (without their progress
// messages), so that a picture can never disagree with the numbers on the screen: the Figure 8
// field at a height, the Figure 7 minimum height of a class at a frequency with class A held
// below 0.75 MHz as the evaluation holds it, and a station's numbers for the captions.
#pragma once

namespace plot {

enum class chart { figure_8, figure_7 };

// The station classes in the order the class box lists them.
enum station_class { class_a, class_bd, class_c };
constexpr int class_count = 3;

struct class_info {
    const char* name;   // as the screen names it
    int class_number;   // the Figure 7 curve: 3 A, 2 B/D, 1 C
    double min_field;   // mV/m at 1 km for 1 kW
    const char* min_field_text;
};

// Copies of the evaluation's class constants, in this one place until the evaluation offers
// them as a pure function; they must stay equal to the class box's numbers.
constexpr double class_a_chart_mhz = 0.75;    // below it class A has a fixed minimum height
constexpr double class_a_low_height = 152.0;  // m, the class A curve's value at 0.75 MHz
extern const class_info classes[class_count];

// The station a chart is drawn for.
struct station {
    double freq;   // MHz
    double ant_wl; // wavelengths
    double pwr;    // kW
};

// The numbers of a station as the screen computes them.
struct station_numbers {
    double ant_m;                     // height in metres at the station's frequency
    double field_1kw;                 // Figure 8 at the height, mV/m at 1 km for 1 kW
    double field;                     // the same for the station's power
    double min_height[class_count];   // each class's minimum height, m
    bool field_ok[class_count];       // field at or above the class minimum
    bool height_ok[class_count];      // height at or above the class minimum
};

// The Figure 8 field in mV/m at 1 km for 1 kW at a height in wavelengths.
double figure_8_field(double ant_wl);
// A class's minimum height in metres at a frequency in MHz, as the evaluation takes it.
double min_height(station_class c, double freq);
// Metres of a height in wavelengths at a frequency, as the height conversion computes them.
double metres_of(double ant_wl, double freq);

station_numbers numbers_of(const station& s);

// The axes' spans.
constexpr double fig8_wl_first = 0.05, fig8_wl_last = 0.625;
constexpr double fig8_field_first = 200.0, fig8_field_last = 450.0, fig8_field_step = 50.0;
constexpr double fig7_mhz_first = 0.54, fig7_mhz_last = 1.70;
constexpr double fig7_height_first = 40.0, fig7_height_last = 180.0, fig7_height_step = 20.0;

// A height axis for Figure 7 that shows the curves and the station's height: 40 to 180 m in
// steps of 20, widened to whole steps to take in a height outside it, the step doubled (and so
// on) while that would make more than ten steps.
struct value_range {
    double first;
    double last;
    double step;
};
value_range figure_7_heights(double ant_m);

} // namespace plot
