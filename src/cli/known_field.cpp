// Putting a known field into a station's evaluation.
#include "cli/known_field.h"

#include "antenna/measured_field.h"

namespace cli {

antenna::evaluation evaluate_station(double freq, const antenna::height_units& height, double power,
                                     antenna::rule judged_by, double ground_correction,
                                     std::optional<double> known_field)
{
    const antenna::evaluation chart =
        antenna::evaluate(freq, height, power, judged_by, ground_correction);
    return known_field ? antenna::with_measured_field(chart, *known_field) : chart;
}

} // namespace cli
