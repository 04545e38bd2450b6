// The evaluation: the charts are read without progress messages (those belong to the screen),
// and the heights at which each class's field minimum is first reached are found once, on the
// first evaluation, since they depend on the chart alone; only their metres follow the
// frequency.
#include "antenna/evaluate.h"

#include "antenna/antenna.h"
#include "antenna/chart_reader.h"
#include "antenna/chart_tables.h"
#include "antenna/minimum.h"

#include <algorithm>
#include <cmath>

namespace antenna {
namespace {

constexpr double reference_kw = 1.0; // Figure 8 is drawn for one kilowatt
constexpr double km_per_mile = 1.609344;

struct class_minimum {
    const char* name;
    int class_number;
    double min_field; // mV/m at 1 km for 1 kW
};

// The class box's order: A, B/D, C.
constexpr class_minimum class_minimums[class_count] = {
    {"A", 3, 362.0},
    {"B/D", 2, 282.0},
    {"C", 1, 241.0},
};

// The search steps through the chart in whole ten-thousandths, counted as integers, so each
// height is the double nearest its decimal value.
constexpr int steps_per_wl = 10000;
constexpr int last_step = 6250; // 0.625 wl

// Where the search for min_field may start: the lower entry of the first bracket whose readings
// can reach it at all. Every reading lies within its bracket's two entry values (the readers'
// rule), so a bracket whose higher entry falls short of min_field holds no height that reaches
// it, and its readings need not be made.
int first_step_that_may_reach(double min_field)
{
    const chart_row& heights = fig8_array[0];
    const chart_row& fields = fig8_array[1];
    for (int k = 0; k + 1 < chart_points; ++k)
        if (meets_minimum(std::max(fields[k], fields[k + 1]), min_field))
            return static_cast<int>(std::lround(heights[k] * steps_per_wl));
    return last_step + 1;
}

} // namespace

height_units convert_height(double height_wl, double freq)
{
    height_units h;
    h.wl = height_wl;
    h.m = wl_to_m(height_wl, freq);
    h.ft = h.m / metres_per_foot;
    h.deg = degrees_per_wavelength * height_wl;
    return h;
}

height_units typed_height(double value, height_unit unit, double freq)
{
    height_units h = convert_height(height_wl(value, unit, freq), freq);
    switch (unit) {
    case height_unit::m:
        h.m = value;
        h.ft = value / metres_per_foot;
        break;
    case height_unit::ft:
        h.ft = value;
        h.m = value * metres_per_foot;
        break;
    case height_unit::deg: h.deg = value; break;
    case height_unit::wl: break;
    }
    return h;
}

std::optional<double> least_height_reaching(double min_field)
{
    for (int step = first_step_that_may_reach(min_field); step <= last_step; ++step) {
        const double wl = double(step) / steps_per_wl;
        if (meets_minimum(read_figure_8(wl).value, min_field))
            return wl;
    }
    return std::nullopt;
}

evaluation evaluate(double freq, double height_wl, double power)
{
    return evaluate(freq, convert_height(height_wl, freq), power);
}

evaluation evaluate(double freq, const height_units& height, double power)
{
    // Found on the first call, in the order of the class box.
    static const std::optional<double> field_heights_wl[class_count] = {
        least_height_reaching(class_minimums[0].min_field),
        least_height_reaching(class_minimums[1].min_field),
        least_height_reaching(class_minimums[2].min_field),
    };

    evaluation ev{};
    ev.freq_mhz = freq;
    ev.height = height;
    ev.power_kw = power;
    ev.field_1kw_1km = read_figure_8(height.wl).value;
    ev.field_1km = std::sqrt(power / reference_kw) * ev.field_1kw_1km;
    ev.field_1mi = ev.field_1km / km_per_mile;

    for (int i = 0; i < class_count; ++i) {
        const class_minimum& minimum = class_minimums[i];
        class_evaluation& c = ev.classes[i];
        c.name = minimum.name;
        c.class_number = minimum.class_number;
        c.min_field = minimum.min_field;
        c.min_height_read = !(minimum.class_number == 3 && freq < class_a_chart_mhz);
        c.min_height_m = c.min_height_read ? read_figure_7(freq, minimum.class_number).value : class_a_low_height;
        c.field_ok = meets_minimum(ev.field_1kw_1km, c.min_field);
        c.height_ok = meets_minimum(ev.height.m, c.min_height_m);
        if (field_heights_wl[i])
            c.field_height_m = wl_to_m(*field_heights_wl[i], freq);
    }
    return ev;
}

} // namespace antenna
