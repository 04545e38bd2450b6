// The tableau of one reading lives in two arrays on the stack: c[i] and d[i] hold the upward and
// downward differences between the rational functions through entries i..i+m at level m. The
// run is the set of consecutive entries the running value `yy` interpolates; it starts as the
// nearest entry and grows by one entry per correction, upward while it sits in the lower half of
// what is left, downward otherwise.
//
// The guard: between two table entries the chart's curve lies between their two values. A
// running value is on the chart when it lies within those two values widened by chart_margin;
// the result is the latest running value that was. The starting entry is one of the two, so
// there always is one, and a result already on the chart comes back unchanged.
#include "antenna/chart_reader.h"

#include <cmath>

namespace antenna {
namespace {

// Seeds d away from c and stands in for a zero denominator, so a flat stretch divides safely.
constexpr double tiny = 1e-25;
// A correction smaller than this many hundredths ends the reading.
constexpr double hundredths = 100.0;
// How far, in the chart's unit, a reading may stand outside its bracketing entries' values.
constexpr double chart_margin = 0.1;

// The values a reading at x may take: those of the two entries around x, widened.
struct chart_band {
    double low, high;
};

// Finds the band of the entries X[k] <= x <= X[k+1]; outside the table the end pair stands in.
chart_band band_at(const chart_row& X, const chart_row& Y, double x)
{
    int k = 0;
    while (k < chart_points - 2 && x > X[k + 1])
        ++k;
    double low = Y[k] < Y[k + 1] ? Y[k] : Y[k + 1];
    double high = Y[k] < Y[k + 1] ? Y[k + 1] : Y[k];
    return chart_band{low - chart_margin, high + chart_margin};
}

// Both ends belong to the band; a value that is not a number lies outside it.
bool on_chart(const chart_band& band, double v) { return v >= band.low && v <= band.high; }

// Raises the tableau from level m - 1 to level m in place, over the nm differences left.
void update_level(const chart_row& X, double x, int m, int nm, double* c, double* d)
{
    for (int i = 0; i < nm; ++i) {
        double t = (X[i] - x) * d[i] / (X[i + m] - x);
        double dd = t - c[i + 1];
        if (dd == 0.0)
            dd = tiny;
        dd = (c[i + 1] - d[i]) / dd;
        d[i] = c[i + 1] * dd;
        c[i] = t * dd;
    }
}

} // namespace

chart_reading read_chart(const chart_row& X, const chart_row& Y, double x)
{
    double c[chart_points], d[chart_points];
    int j = 0;
    double ndf = std::fabs(x - X[0]);
    for (int k = 0; k < chart_points; ++k) {
        double df = std::fabs(x - X[k]);
        if (df == 0.0)
            return chart_reading{Y[k], Y[k], k, 0, 0, reading_end::exact_hit, false};
        if (df < ndf) { // strictly: of two equally near entries the lower one starts
            j = k;
            ndf = df;
        }
        c[k] = Y[k];
        d[k] = Y[k] + tiny;
    }

    chart_reading r{Y[j], Y[j], j, 0, 0, reading_end::full_depth, false};
    const chart_band band = band_at(X, Y, x);
    double yy = Y[j];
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
        if (on_chart(band, yy))
            r.value = yy;
    }
    r.tableau = yy;
    r.guarded = r.value != yy;
    return r;
}

chart_reading read_figure_8(double ant_wl)
{
    return read_chart(fig8_array[0], fig8_array[1], ant_wl);
}

chart_reading read_figure_7(double freq, int class_number)
{
    return read_chart(fig7_array[0], fig7_array[class_number], freq);
}

} // namespace antenna
