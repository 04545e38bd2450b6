// Reading --field-1km and putting the known field into a station's evaluation.
#include "cli/known_field.h"

#include "antenna/measured_field.h"
#include "cli/quantity.h"

#include <string>

namespace cli {

std::optional<double> known_field_1km(const options& opts, const sweep& s)
{
    if (!opts.field_1km)
        return std::nullopt;
    // A value that cannot be read is rethrown as an option_error, so the message names the option
    // and quotes its text.
    axis field;
    try {
        field = read_axis(quantity::field, opts.field_1km);
    } catch (const value_error& e) {
        throw option_error("field-1km", opts.field_1km, e.message);
    }
    if (field.is_range())
        throw option_error("field-1km", opts.field_1km, "one field, not a range");
    // The one field would otherwise be applied unchanged at every power of the sweep.
    if (s.power.is_range())
        throw option_error("field-1km", opts.field_1km,
                           "a field is known at one power, not a range of them");
    return field.first();
}

antenna::evaluation evaluate_station(double freq, const antenna::height_units& height, double power,
                                     antenna::rule judged_by, double ground_correction,
                                     std::optional<double> known_field)
{
    // The chart evaluation is always made first, because a known field is put into its result
    // rather than replacing the calculation. Without one, the chart's result is returned as it is.
    const antenna::evaluation chart =
        antenna::evaluate(freq, height, power, judged_by, ground_correction);
    return known_field ? antenna::with_measured_field(chart, *known_field) : chart;
}

} // namespace cli
