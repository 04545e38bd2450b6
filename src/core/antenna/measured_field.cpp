// Replacing the chart's field by a known one, and judging the classes by it. The evaluation's
// own ratios carry the field to 1 kW and to a mile, so the scalings stay written once. The
// Figure 8 reading at the height stays in its column for comparison; the ground correction,
// which a measured field already holds, is 0.
#include "antenna/measured_field.h"

#include "antenna/minimum.h"

namespace antenna {

evaluation with_measured_field(const evaluation& ev, double field_1km_mv_m)
{
    // The chart's own field given back (varnok's CSV read again) changes nothing, not even by
    // the rounding of the scalings below.
    if (field_1km_mv_m == ev.field_1km)
        return ev;
    evaluation known = ev;
    known.ground_correction = 0.0; // a field that is known needs none
    known.field_1km = field_1km_mv_m;
    known.field_1kw_1km = field_1km_mv_m * (ev.field_1kw_1km / ev.field_1km);
    known.field_1mi = field_1km_mv_m * (ev.field_1mi / ev.field_1km);
    for (class_evaluation& c : known.classes) {
        c.field_ok = meets_minimum(known.field_1kw_1km, c.min_field);
        c.ok = c.field_ok || c.height_ok;
    }
    return known;
}

evaluation judged_on_field_alone(const evaluation& ev)
{
    evaluation judged = ev;
    for (class_evaluation& c : judged.classes) {
        c.height_judged = false;
        c.height_ok = false;
        c.ok = c.field_ok;
    }
    return judged;
}

} // namespace antenna
