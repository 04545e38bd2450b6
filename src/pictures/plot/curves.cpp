// The readings behind every chart, and a station's numbers.
#include "plot/curves.h"

#include "antenna/antenna.h"
#include "antenna/chart_reader.h"

#include <cmath>

namespace plot {

// Hands heights, frequencies and stations to the antenna evaluation and chart reader and returns
// their results, then fits the two charts' axes around such results by moving the ends in whole
// steps.
antenna::evaluation numbers_of(const station& s)
{
    return antenna::evaluate(s.freq, s.ant_wl, s.pwr, s.judged_by, s.ground_correction);
}

double figure_8_field(double ant_wl) { return antenna::read_figure_8(ant_wl).value; }

// Any height will do: the minimum heights depend on the frequency alone.
double min_height(station_class c, double freq)
{
    return antenna::evaluate(freq, 0.25, 1.0).classes[c].min_height_m;
}

double metres_of(double ant_wl, double freq) { return antenna::wl_to_m(ant_wl, freq); }

tick_span figure_7_heights(double ant_m)
{
    tick_span r{fig7_height_first, fig7_height_last, fig7_height_step};
    for (;;) {
        double first = std::floor(std::fmin(r.first, ant_m) / r.step) * r.step;
        double last = std::ceil(std::fmax(r.last, ant_m) / r.step) * r.step;
        // At 250 m a step of 20 gives 40 to 260, eleven steps, so the step becomes 40 and the span
        // 40 to 280. An infinite height must leave here, as doubling would never bring its span
        // within ten steps.
        if ((last - first) / r.step <= 10.0 || !std::isfinite(ant_m))
            return tick_span{first, last, r.step};
        r.step *= 2;
    }
}

tick_span figure_8_fields(const antenna::evaluation& n)
{
    double lowest = std::fmin(fig8_field_first, n.field_1kw_1km);
    for (const antenna::class_evaluation& c : n.classes)
        lowest = std::fmin(lowest, c.min_field);
    // A negative or infinite lowest value puts the foot at 0.
    if (!std::isfinite(lowest) || lowest < 0.0)
        lowest = 0.0;
    // A lowest value of 180 gives a foot of 150.
    return tick_span{std::floor(lowest / fig8_field_step) * fig8_field_step, fig8_field_last,
                     fig8_field_step};
}

} // namespace plot
