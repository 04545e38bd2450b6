// Measures every part of the program shares: a range of values, the AM broadcast band the
// charts and the ground wave cover, the statute mile and the metric thousands.
#pragma once

#include <cmath>

namespace units {

// A closed range of values; both ends are accepted.
struct value_range {
    double low, high;
    constexpr bool holds(double value) const { return value >= low && value <= high; }
};

// The AM broadcast band, in MHz: the span of the Figure 7 and Figure 8 tables, and the ground
// wave's frequencies.
constexpr value_range am_band_mhz{0.54, 1.70};

// Kilometres in a statute mile (the field at one mile; distances given in miles).
constexpr double km_per_mile = 1.609344;

// The thousands between a unit and its kilo- or mega- form, as the program's numbers cross them.
constexpr double metres_per_km = 1000.0;
constexpr double watts_per_kw = 1000.0;
constexpr double khz_per_mhz = 1000.0;

// A frequency in MHz as the whole kHz of its channel (the dial's and the records' number).
inline int whole_khz(double freq_mhz) { return static_cast<int>(std::lround(freq_mhz * khz_per_mhz)); }

} // namespace units
