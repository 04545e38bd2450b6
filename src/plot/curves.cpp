// The readings behind every chart, and a station's numbers.
#include "plot/curves.h"

#include "antenna/antenna.h"
#include "antenna/chart_reader.h"

#include <cmath>

namespace plot {

const class_info classes[class_count] = {
    {"A", 3, 362.0, "362"},
    {"B/D", 2, 282.0, "282"},
    {"C", 1, 241.0, "241"},
};

double figure_8_field(double ant_wl) { return antenna::read_figure_8(ant_wl).value; }

double min_height(station_class c, double freq)
{
    if (c == class_a && freq < class_a_chart_mhz)
        return class_a_low_height;
    return antenna::read_figure_7(freq, classes[c].class_number).value;
}

double metres_of(double ant_wl, double freq)
{
    return (ant_wl * antenna::wavelength_m_factor) / (antenna::per_kilo * freq);
}

station_numbers numbers_of(const station& s)
{
    station_numbers n{};
    n.ant_m = metres_of(s.ant_wl, s.freq);
    n.field_1kw = figure_8_field(s.ant_wl);
    n.field = std::sqrt(s.pwr / 1.0) * n.field_1kw;
    for (int c = 0; c < class_count; ++c) {
        n.min_height[c] = min_height(static_cast<station_class>(c), s.freq);
        n.field_ok[c] = n.field_1kw >= classes[c].min_field;
        n.height_ok[c] = n.ant_m >= n.min_height[c];
    }
    return n;
}

value_range figure_7_heights(double ant_m)
{
    value_range r{fig7_height_first, fig7_height_last, fig7_height_step};
    for (;;) {
        double first = std::floor(std::fmin(r.first, ant_m) / r.step) * r.step;
        double last = std::ceil(std::fmax(r.last, ant_m) / r.step) * r.step;
        if ((last - first) / r.step <= 10.0 || !std::isfinite(ant_m))
            return value_range{first, last, r.step};
        r.step *= 2;
    }
}

} // namespace plot
