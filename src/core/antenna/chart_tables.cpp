// The chart tables, entered point by point from the printed charts. Each literal is the double
// nearest to the decimal read off the chart; row 0 is written out rather than computed so that
// every argument is that nearest double and an exact hit on an entry compares equal.
#include "antenna/chart_tables.h"

namespace antenna {

const double fig8_array[2][chart_points] = {
    {0.050, 0.075, 0.100, 0.125, 0.150, 0.175, 0.200, 0.225, 0.250, 0.275, 0.300, 0.325,
     0.350, 0.375, 0.400, 0.425, 0.450, 0.475, 0.500, 0.525, 0.550, 0.575, 0.600, 0.625},
    {217.0, 249.0, 266.0, 275.0, 282.0, 288.0, 293.8, 299.8, 305.7, 311.5,
     317.0, 322.8, 329.6, 335.9, 342.1, 345.0, 358.4, 368.2, 380.0, 392.2,
     406.2, // 0.550 wl: a cubic through 0.500, 0.525, 0.575, 0.600 gives 406.17; kept to one decimal
     421.0, 435.8, 440.8},
};

const double fig7_array[4][chart_points] = {
    {0.54, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00, 1.05, 1.10,
     1.15, 1.20, 1.25, 1.30, 1.35, 1.40, 1.45, 1.50, 1.55, 1.60, 1.65, 1.70},
    // class number 1, class C: flat at 45.0 m from 1.20 MHz upward
    {67.0, 64.1, 62.0, 60.0, 58.0, 56.0, 54.0, 52.3, 51.4, 50.0, 48.3, 47.8,
     46.0, 45.0, 45.0, 45.0, 45.0, 45.0, 45.0, 45.0, 45.0, 45.0, 45.0, 45.0},
    // class number 2, class B/D
    {95.0, 91.2, 88.0, 84.3, 82.0, 79.1, 77.0, 74.3, 72.8, 70.2, 69.1, 67.5,
     65.7, 64.0, 62.1, 61.3, 60.0, 59.2, 58.0, 57.0, 56.0, 55.9, 55.2, 54.9},
    // class number 3, class A
    {179.0, 172.0, 164.8, 159.0, 152.0, 148.0, 144.0, 140.0, 136.2, 133.5, 129.0, 123.0,
     117.1, 112.3, 108.0, 103.9, 100.0, 96.2,  93.1,  90.0,  87.0,  84.0,  81.8,  78.5},
};

// The brackets listed are those where the tableau, brought into the bracket's two values and swept
// on a 0.00001 grid, steps against the curve's direction by more than the digit shown (Figure 8
// is shown to two decimals in mV/m, Figure 7 to one in metres), or strays from the cubic by more
// than the tolerance (near a pole, one of them, class A at 0.5636 MHz, narrower than the grid).
// Class A below 0.75 MHz is not read by the evaluation, so only its poles count there. The tests
// derive these lists again by that scan.
const curve_reading_rule fig8_rule = {0.01,
                                      16,
                                      {0.050, 0.075, 0.100, 0.175, 0.275, 0.300, 0.325, 0.400, 0.425,
                                       0.450, 0.475, 0.500, 0.525, 0.550, 0.575,
                                       0.600}}; // 0.050-0.125, 0.175-0.200, 0.275-0.350, 0.400-0.625 wl

const curve_reading_rule fig7_rules[4] = {
    {0.1, 0, {}},
    {0.1, 5, {0.54, 0.80, 1.05, 1.10, 1.15}}, // class C: 0.54-0.60, 0.80-0.85, 1.05-1.20 MHz
    // class B/D: 0.54-0.75, 0.80-0.85, 1.25-1.30, 1.35-1.40, 1.55-1.65 MHz
    {0.1, 9, {0.54, 0.60, 0.65, 0.70, 0.80, 1.25, 1.35, 1.55, 1.60}},
    // class A: 0.54-0.65, 0.95-1.00, 1.40-1.45, 1.60-1.70 MHz
    {0.1, 6, {0.54, 0.60, 0.95, 1.40, 1.60, 1.65}},
};

const curve_reading_rule& reading_rule_for(const chart_row& curve)
{
    static const curve_reading_rule unlisted = {0.0, 0, {}};
    if (&curve == &fig8_array[1])
        return fig8_rule;
    for (int row = 1; row < 4; ++row)
        if (&curve == &fig7_array[row])
            return fig7_rules[row];
    return unlisted;
}

} // namespace antenna
