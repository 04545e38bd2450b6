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

// How one curve is read. A bracket is the span between two neighbouring entries, named by the
// argument of its lower entry. Between two entries the chart's curve lies between their two values
// and keeps its direction. In the listed brackets the tableau, brought into the bracket, would
// step against that direction by more than a shown digit, or a pole of the rational function lies
// close by, so the monotone cubic reads them; everywhere else the tableau reads, a reading outside
// its bracket's two values is brought to the nearer one, and a reading off the cubic by more than
// cubic_tolerance is replaced by the cubic's value.
constexpr int max_cubic_brackets = chart_points - 1;

struct curve_reading_rule {
    double shown_digit;                        // the last digit shown of the curve's values
    int cubic_count;                           // brackets listed
    double cubic_brackets[max_cubic_brackets]; // their lower entries' arguments
};

// The largest share of the cubic's value by which a tableau reading may depart from it.
constexpr double cubic_tolerance = 0.015;

// Figure 8's field row, and Figure 7 by class number (entry 0, the argument row, lists nothing).
extern const curve_reading_rule fig8_rule;
extern const curve_reading_rule fig7_rules[4];

// The rule of a curve row of the two tables; any other row gets one that lists no bracket.
const curve_reading_rule& reading_rule_for(const chart_row& curve);

} // namespace antenna
