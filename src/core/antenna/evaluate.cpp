// The evaluation: the charts are read without progress messages (those belong to the screen),
// and the heights at which each class's field minimum is first reached are found once for each
// minimum and ground correction, since they depend on the chart alone; only their metres follow
// the frequency.
#include "antenna/evaluate.h"

#include "antenna/antenna.h"
#include "antenna/chart_reader.h"
#include "antenna/chart_tables.h"
#include "antenna/minimum.h"
#include "antenna/power_scaling.h"
#include "antenna/station_classes.h"

#include <algorithm>
#include <cmath>

namespace antenna {
namespace {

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
    h.deg = wl_to_deg(height_wl);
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

std::optional<double> least_height_reaching(double min_field, double ground_correction)
{
    for (int step = first_step_that_may_reach(min_field - ground_correction); step <= last_step;
         ++step) {
        const double wl = double(step) / steps_per_wl;
        if (meets_minimum(read_figure_8(wl).value + ground_correction, min_field))
            return wl;
    }
    return std::nullopt;
}

namespace {

// The field heights depend on the minimum and the correction alone, and a run asks for the same
// few again and again (a sweep, the screen after every entry), so the last ones found are kept.
class field_height_memo {
public:
    std::optional<double> find(double min_field, double ground_correction)
    {
        for (const entry& e : entries_)
            if (e.used && e.min_field == min_field && e.ground_correction == ground_correction)
                return e.height_wl;
        entry& e = entries_[next_];
        next_ = (next_ + 1) % memo_size;
        e = entry{true, min_field, ground_correction,
                  least_height_reaching(min_field, ground_correction)};
        return e.height_wl;
    }

private:
    static constexpr int memo_size = 2 * rule_count * class_count;
    struct entry {
        bool used;
        double min_field, ground_correction;
        std::optional<double> height_wl;
    };
    entry entries_[memo_size] = {};
    int next_ = 0;
};

} // namespace

evaluation evaluate(double freq, double height_wl, double power, rule judged_by,
                    double ground_correction)
{
    return evaluate(freq, convert_height(height_wl, freq), power, judged_by, ground_correction);
}

evaluation evaluate(double freq, const height_units& height, double power, rule judged_by,
                    double ground_correction)
{
    static field_height_memo field_heights;

    evaluation ev{};
    ev.freq_mhz = freq;
    ev.height = height;
    ev.power_kw = power;
    ev.judged_by = judged_by;
    ev.figure8_1kw_1km = read_figure_8(height.wl).value;
    ev.ground_correction = ground_correction;
    ev.field_1kw_1km = ev.figure8_1kw_1km + ground_correction;
    ev.field_1km = field_at_power(ev.field_1kw_1km, power);
    ev.field_1mi = ev.field_1km / units::km_per_mile;

    for (int i = 0; i < class_count; ++i) {
        const class_facts& facts = station_classes[i];
        class_evaluation& c = ev.classes[i];
        c.name = facts.name;
        c.figure7_curve = facts.figure7_curve;
        c.min_field = min_field(station_class(i), judged_by);
        c.min_height_read = !(facts.held_below_chart && freq < class_a_chart_mhz);
        c.min_height_m =
            c.min_height_read ? read_figure_7(freq, facts.figure7_curve).value : class_a_low_height;
        c.min_height_ft = c.min_height_m / metres_per_foot;
        c.field_ok = meets_minimum(ev.field_1kw_1km, c.min_field);
        c.height_ok = meets_minimum(ev.height.m, c.min_height_m);
        c.ok = c.field_ok || c.height_ok;
        if (const std::optional<double> wl = field_heights.find(c.min_field, ground_correction))
            c.field_height_m = wl_to_m(*wl, freq);
    }
    return ev;
}

} // namespace antenna
