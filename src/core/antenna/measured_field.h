// A station whose field at 1 km is known (from a proof of performance, or a directional
// pattern's RMS) instead of read from Figure 8 at its height: the evaluation's field columns take
// that field, and the class verdicts compare it scaled to 1 kW, as they compare the chart's.
#pragma once

#include "antenna/evaluate.h"

namespace antenna {

// The range a known field at 1 km may take, in mV/m.
constexpr value_range measured_field_range_mv_m{1.0, 100000.0};

// The evaluation ev with the inverse-distance field at 1 km, at its power, taken as
// field_1km_mv_m: the field for 1 kW by the square root of the power, the field at a mile by
// inverse distance, no ground correction, and each class's field verdict (and so its verdict
// either way) against its minimum.
evaluation with_measured_field(const evaluation& ev, double field_1km_mv_m);

// The evaluation ev of a station known by its field whose height was never given (the chart was
// read at a stand-in height): its height is not judged, and each class on the field alone.
evaluation judged_on_field_alone(const evaluation& ev);

} // namespace antenna
