// The options' station at night: a tower's or an array's radiation, placed at its site.
#include "cli/sky_station.h"

#include "cli/directional.h"
#include "cli/ground_system_text.h"
#include "cli/known_field.h"
#include "cli/shown_text.h"
#include "cli/sweep.h"
#include "skywave/night.h"
#include "units/measures.h"

#include <cmath>

namespace cli {

skywave::radiation tower_sky_radiation(double field_1km, std::optional<double> height_deg,
                                       std::string& method)
{
    const double g = height_deg.value_or(skywave::assumed_tower_height_deg);
    method = height_deg ? "f(theta) of a " + shortest(g) + "-degree tower"
                        : "f(theta) of a quarter-wave tower (a field without a height)";
    return skywave::tower_radiation(field_1km, array::typical(g));
}

sky_station sky_station_of_options(const options& opts, sink& err, const char* unlabelled)
{
    const sweep s = make_sweep(opts);
    for (auto [values, name] : {std::pair{&s.freq, "freq"}, {&s.height, "height"}, {&s.power, "power"}})
        if (values->is_range())
            throw option_error(name, values->text(), "a range; the night is of one station");
    sky_station out;
    skywave::night_station& st = out.station;
    st.label = opts.label.value_or(unlabelled);
    const double freq = s.freq.first();
    st.freq_khz = units::whole_khz(freq);
    st.site = *opts.site;
    st.station_class = opts.night.station_class;
    st.alaska = skywave::in_alaska(st.site);
    std::optional<directional_station> array = directional(opts, err);
    if (array) {
        out.radiation_method = array->augmented ? "modified standard pattern" : "standard pattern";
        st.night = skywave::pattern_radiation(std::move(*array));
        return out;
    }
    check_ground(opts.ground_system, freq, freq);
    const antenna::height_units height = typed_height(s.height.first(), s.height.unit(), freq);
    const double field = evaluate_station(freq, height, s.power.first(), opts.rule,
                                          checked_correction(opts.ground_system, freq), opts.field_1km)
                             .field_1km;
    const bool height_given = opts.height.has_value() || !opts.field_1km;
    st.night =
        tower_sky_radiation(field, height_given ? std::optional<double>(height.deg) : std::nullopt,
                            out.radiation_method);
    return out;
}

} // namespace cli
