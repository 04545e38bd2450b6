// The two FCC 73.190 charts as constant tables of 24 points per curve. Row 0 of each table is the
// argument, ascending; the other rows are curves read at that argument. Figure 8 gives the
// effective field (mV/m at 1 km for 1 kW) against the antenna height in wavelengths; Figure 7
// gives the minimum antenna height in metres against the frequency in MHz, one row per class
// number (1 = class C, 2 = class B/D, 3 = class A).
#pragma once

namespace antenna {

constexpr int chart_points = 24;

using chart_row = double[chart_points];

extern const double fig8_array[2][chart_points];
extern const double fig7_array[4][chart_points];

} // namespace antenna
