// The tableau of one reading lives in two arrays on the stack: c[i] and d[i] hold the upward and
// downward differences between the rational functions through entries i..i+m at level m. The
// run is the set of consecutive entries the running value `yy` interpolates; it starts as the
// nearest entry and grows by one entry per correction, upward while it sits in the lower half of
// what is left, downward otherwise.
//
// The tableau's result can sit on a pole of a rational function through many entries; the chart
// never does. Between two entries the chart's curve lies between their two values and keeps its
// direction, which is what the monotone cubic does by construction. So the cubic reads the
// brackets that the curve's rule lists, and elsewhere it is the yardstick of the tableau: a
// tableau result outside its bracket's two values is brought to the nearer one, and one that is
// then still off the cubic by more than the tolerance gives way to the cubic's value. Both meet
// the entries at a bracket's ends, so a reading does not jump where the method changes.
#include "antenna/chart_reader.h"

#include <cmath>

namespace antenna {
namespace {

// Seeds d away from c and stands in for a zero denominator, so a flat stretch divides safely.
constexpr double tiny = 1e-25;
// A correction smaller than this many hundredths ends the reading.
constexpr double hundredths = 100.0;

// Raises the tableau from level m - 1 to level m in place, over the nm differences left.
void update_level(const chart_row& X, double x, int m, int nm, double* c, double* d)
{
    // Each entry read once into a local: the sanitized tests' unoptimised build checks every
    // read of the arrays, and a search over the chart runs this loop millions of times.
    for (int i = 0; i < nm; ++i) {
        const double c_above = c[i + 1], d_here = d[i];
        const double t = (X[i] - x) * d_here / (X[i + m] - x);
        double dd = t - c_above;
        if (dd == 0.0)
            dd = tiny;
        dd = (c_above - d_here) / dd;
        d[i] = c_above * dd;
        c[i] = t * dd;
    }
}

// The tableau from the starting entry j on; fills the tableau part of r. c and d hold the seeds.
void run_tableau(const chart_row& X, double x, int j, double* c, double* d, chart_reading& r)
{
    double yy = c[j];
    --j; // from here on: the entry just below the run
    for (int m = 1; m < chart_points; ++m) {
        const int nm = chart_points - m;
        update_level(X, x, m, nm, c, d);
        r.levels = m;
        const bool upward = 2 * j < nm && j + 1 < nm;
        const double correction = upward ? c[j + 1] : d[j];
        // The magnitude in whole hundredths truncates to 0 exactly when it is below 1.
        if (std::fabs(correction) * hundredths < 1.0) {
            r.end = reading_end::early_stop;
            break;
        }
        yy += correction;
        ++r.corrections;
        if (!upward)
            --j;
    }
    r.tableau = yy;
}

double secant(const chart_row& X, const chart_row& Y, int k)
{
    return (Y[k + 1] - Y[k]) / (X[k + 1] - X[k]);
}

// Fritsch-Butland: the end entries take their bracket's secant; an interior entry a weighted
// harmonic mean of its two secants, or 0 where the curve turns or is flat on either side.
double slope_at(const chart_row& X, const chart_row& Y, int k)
{
    if (k == 0)
        return secant(X, Y, 0);
    if (k == chart_points - 1)
        return secant(X, Y, chart_points - 2);
    const double d0 = secant(X, Y, k - 1), d1 = secant(X, Y, k);
    if (d0 == 0.0 || d1 == 0.0 || (d0 < 0.0) != (d1 < 0.0))
        return 0.0;
    const double h0 = X[k] - X[k - 1], h1 = X[k + 1] - X[k];
    const double w1 = 2.0 * h1 + h0, w2 = h1 + 2.0 * h0;
    return (w1 + w2) / (w1 / d0 + w2 / d1);
}

// Whether a rule lists bracket k of the table X.
bool listed(const curve_reading_rule& rule, const chart_row& X, int k)
{
    for (int i = 0; i < rule.cubic_count; ++i)
        if (rule.cubic_brackets[i] == X[k])
            return true;
    return false;
}

// v brought into the two values of bracket k: the nearer of them if it lies outside. A bracket
// of two equal values reads exactly that value.
double into_bracket(const chart_row& Y, int k, double v)
{
    const double low = std::fmin(Y[k], Y[k + 1]), high = std::fmax(Y[k], Y[k + 1]);
    return v < low ? low : v > high ? high : v;
}

// Whether a reading in its bracket is near enough the cubic to stand; a value that is not a
// number is not.
bool near_cubic(double v, double cubic)
{
    return std::fabs(v - cubic) <= cubic_tolerance * std::fabs(cubic);
}

} // namespace

int bracket_at(const chart_row& X, double x)
{
    int k = 0;
    while (k < chart_points - 2 && x > X[k + 1])
        ++k;
    return k;
}

double monotone_cubic(const chart_row& X, const chart_row& Y, double x)
{
    const int k = bracket_at(X, x);
    const double h = X[k + 1] - X[k];
    const double t = (x - X[k]) / h, s = 1.0 - t;
    const double y = (1.0 + 2.0 * t) * s * s * Y[k] + t * t * (3.0 - 2.0 * t) * Y[k + 1] +
                     t * s * s * h * slope_at(X, Y, k) - t * t * s * h * slope_at(X, Y, k + 1);
    if (t < 0.0 || t > 1.0)
        return y;
    // Inside the bracket the cubic lies between its two values; this only catches rounding.
    return std::fmin(std::fmax(y, std::fmin(Y[k], Y[k + 1])), std::fmax(Y[k], Y[k + 1]));
}

chart_reading read_chart(const chart_row& X, const chart_row& Y, const curve_reading_rule& rule,
                         double x)
{
    double c[chart_points], d[chart_points];
    int j = 0;
    double ndf = std::fabs(x - X[0]);
    for (int k = 0; k < chart_points; ++k) {
        double df = std::fabs(x - X[k]);
        if (df == 0.0)
            return chart_reading{Y[k],  Y[k],
                                 k,     0,
                                 0,     reading_end::exact_hit,
                                 false, reading_method::table_entry,
                                 Y[k],  bracket_at(X, x)};
        if (df < ndf) { // strictly: of two equally near entries the lower one starts
            j = k;
            ndf = df;
        }
        c[k] = Y[k];
        d[k] = Y[k] + tiny;
    }

    chart_reading r{0.0,
                    0.0,
                    j,
                    0,
                    0,
                    reading_end::full_depth,
                    false,
                    reading_method::tableau,
                    monotone_cubic(X, Y, x),
                    bracket_at(X, x)};
    run_tableau(X, x, j, c, d, r);
    if (listed(rule, X, r.bracket)) {
        r.method = reading_method::cubic;
        r.value = r.cubic;
        return r;
    }
    const double in_bracket = into_bracket(Y, r.bracket, r.tableau);
    if (!near_cubic(in_bracket, r.cubic)) {
        r.method = reading_method::safety_net;
        r.guarded = true;
        r.value = r.cubic;
    } else {
        r.method = in_bracket == r.tableau ? reading_method::tableau : reading_method::bracket_end;
        r.value = in_bracket;
    }
    return r;
}

chart_reading read_chart(const chart_row& X, const chart_row& Y, double x)
{
    return read_chart(X, Y, reading_rule_for(Y), x);
}

chart_reading read_figure_8(double ant_wl)
{
    return read_chart(fig8_array[0], fig8_array[1], fig8_rule, ant_wl);
}

chart_reading read_figure_7(double freq, int figure7_curve)
{
    return read_chart(fig7_array[0], fig7_array[figure7_curve], fig7_rules[figure7_curve], freq);
}

} // namespace antenna
