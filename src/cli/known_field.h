// --field-1km F: the station's inverse-distance field at 1 km, in mV/m at its power, as a proof
// of performance or a directional pattern's RMS gives it, standing in for the Figure 8 field of
// its height. The row's field columns and the class field verdicts take it (scaled to 1 kW for
// the verdicts); the height, if given, still gives the height columns and verdicts, and when it
// is omitted they are those of the screen's start-up height, as for any omitted value. A
// stations file may carry the same as a field_1km column.
#pragma once

#include "antenna/evaluate.h"
#include "antenna/measured_field.h"

#include <optional>

namespace cli {

// The station's evaluation under a rule and ground correction, with the known field where there
// is one.
antenna::evaluation evaluate_station(double freq, const antenna::height_units& height, double power,
                                     antenna::rule judged_by, double ground_correction,
                                     std::optional<double> known_field);

} // namespace cli
