// The options' one station, evaluated once and put at its site.
#include "cli/placed_station.h"

#include "cli/judging.h"
#include "cli/known_field.h"
#include "cli/sweep.h"

namespace cli {

placed_station station_of_options(const options& opts, const char* what, const char* unlabelled)
{
    const sweep s = make_sweep(opts);
    for (auto [values, name] : {std::pair{&s.freq, "freq"}, {&s.height, "height"}, {&s.power, "power"}})
        if (values->is_range())
            throw option_error(name, values->text(),
                               std::string("a range; ") + what + " is of one station");
    const ground_options& g = opts.ground;
    if (!g.sea && !g.conductivity)
        throw usage_error(std::string(what) +
                          " carries the contours over a ground: it needs --conductivity or --sea");
    if (g.conductivity && g.conductivity->is_range())
        throw option_error("conductivity", g.conductivity->text(),
                           std::string("a range; ") + what + " is over one ground");
    const judging& j = opts.judged;
    const double freq = s.freq.first();
    check_ground(j, freq, freq);
    placed_station p;
    p.label = opts.label.value_or(unlabelled);
    p.freq_mhz = freq;
    p.field_1km =
        evaluate_station(freq, typed_height(s.height.first(), s.height.unit(), freq), s.power.first(),
                         j.judged_by, ground_correction_at(j, freq), opts.field_1km)
            .field_1km;
    p.conductivity_ms_m = g.sea ? groundwave::sea_conductivity_ms_m : g.conductivity->first();
    p.permittivity =
        g.sea ? groundwave::sea_permittivity : g.permittivity.value_or(groundwave::land_permittivity);
    p.site = *opts.site;
    return p;
}

} // namespace cli
