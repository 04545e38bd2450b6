// The ground system under a simple vertical, and what the Commission's staff take off the
// Figure 8 field for one that falls short of the chart's (120 radials of a quarter wavelength).
//
// The staff's table gives a correction in mV/m at 1 km for each band of average radial length,
// each band running from its first value up to the next band's first value; at least 90 but
// fewer than 120 radials take off a further 9.7 mV/m, and the two add. A system the table does
// not reach (radials shorter than 0.1501 wl, or fewer than 90 radials, which the rule does not
// allow) has no correction: only a field survey can show what it radiates. Over salt water the
// chart is used directly.
//
// The radials' length is kept in the unit it was given in: in wavelengths or electrical degrees
// it is the same at every frequency, in metres or feet a different number of wavelengths at
// each, so that a ground system is judged at the frequency of the station it serves.
#pragma once

#include "antenna/antenna.h"

namespace antenna {

// The radials' average length, in its unit.
struct radial_length {
    double value = 0.25;
    height_unit unit = height_unit::wl;

    // In wavelengths at freq MHz.
    double wl_at(double freq_mhz) const { return height_wl(value, unit, freq_mhz); }
    // Whether it is as many wavelengths at every frequency.
    bool electrical() const { return unit == height_unit::wl || unit == height_unit::deg; }
};

struct ground_system {
    int radials = 120;
    radial_length length; // a quarter wavelength unless told
    bool over_sea = false;
};

// Why a ground system has no correction.
enum class ground_fault { none, radials_too_short, too_few_radials };

// The shortest radial length and the fewest radials the staff's table covers.
constexpr double shortest_radials_wl = 0.1501;
constexpr int fewest_radials = 90;

// Why the ground system has no correction at freq MHz, or ground_fault::none.
ground_fault fault_at(const ground_system& g, double freq_mhz);

// The correction in mV/m at 1 km, 0 or less, at freq MHz; 0 where the system has a fault there.
double ground_correction_at(const ground_system& g, double freq_mhz);

} // namespace antenna
