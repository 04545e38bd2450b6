// Replacing the chart's field by a known one, and judging the classes by it. The evaluation's
// own ratios carry the field to 1 kW and to a mile, so the scalings stay written once.
#include "antenna/measured_field.h"

namespace antenna {

evaluation with_measured_field(const evaluation& ev, double field_1km_mv_m)
{
    evaluation known = ev;
    known.field_1km = field_1km_mv_m;
    known.field_1kw_1km = field_1km_mv_m * (ev.field_1kw_1km / ev.field_1km);
    known.field_1mi = field_1km_mv_m * (ev.field_1mi / ev.field_1km);
    for (class_evaluation& c : known.classes)
        c.field_ok = known.field_1kw_1km >= c.min_field; // reaching the minimum counts, as in evaluate
    return known;
}

} // namespace antenna
