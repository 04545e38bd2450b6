// The ground system under a simple vertical, and what the Commission's staff take off the
// Figure 8 field for one that falls short of the chart's (120 radials of a quarter wavelength).
//
// The staff's table gives a correction in mV/m at 1 km for each band of average radial length,
// each band running from its first value up to the next band's first value; at least 90 but
// fewer than 120 radials take off a further 9.7 mV/m, and the two add. A system the table does
// not reach (radials shorter than 0.1501 wl, or fewer than 90 radials, which the rule does not
// allow) has no correction: only a field survey can show what it radiates. Over salt water the
// chart is used directly.
#pragma once

namespace antenna {

struct ground_system {
    int radials = 120;
    double radial_length_wl = 0.25; // the average length, in wavelengths at the station's frequency
    bool over_sea = false;
};

// Why a ground system has no correction.
enum class ground_fault { none, radials_too_short, too_few_radials };

// The shortest radial length and the fewest radials the staff's table covers.
constexpr double shortest_radials_wl = 0.1501;
constexpr int fewest_radials = 90;

ground_fault fault_of(const ground_system& g);

// The correction in mV/m at 1 km, 0 or less, for a ground system without a fault.
double ground_correction(const ground_system& g);

} // namespace antenna
