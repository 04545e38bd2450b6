// The options' one station, evaluated once and put at its site.
#include "cli/placed_station.h"

#include "cli/judging.h"
#include "cli/known_field.h"
#include "cli/sweep.h"

namespace cli {
namespace {

// The azimuths of --azimuth, or every degree.
std::vector<double> polygon_azimuths(const options& opts)
{
    if (!opts.azimuth)
        return geo::every_degree();
    std::vector<double> azimuths;
    for (std::int64_t i = 0; i < opts.azimuth->count(); ++i)
        azimuths.push_back(opts.azimuth->at(i));
    // Counted before the gap is measured, so a list of one or two azimuths is refused for its
    // count and not for its gap. The default of every degree returns above and skips both checks.
    if (azimuths.size() < 3)
        throw option_error("azimuth", opts.azimuth->text(), "a polygon needs three azimuths at least");
    // A gap equal to the limit is refused too, which agrees with the "less than" in the message.
    if (const double gap = geo::widest_azimuth_gap_deg(azimuths); gap >= geo::max_azimuth_gap_deg)
        throw option_error("azimuth", opts.azimuth->text(), surround_refusal(gap));
    return azimuths;
}

} // namespace

std::string surround_refusal(double gap_deg)
{
    return "the azimuths leave " + shortest(gap_deg) + " degrees between two of them: a contour's "
           "polygon goes round its site, its azimuths less than " +
           shortest(geo::max_azimuth_gap_deg) + " degrees apart";
}

// Builds the station in one pass and throws at the first option that doesn't fit. The text in what
// opens or completes the error messages, and unlabelled is the label when none was given.
// opts.site must be set before the call, since it is dereferenced at the end without a check.
placed_station station_of_options(const options& opts, sink& err, const char* what,
                                  const char* unlabelled)
{
    const sweep s = make_sweep(opts);
    // Past this loop each sweep holds a single value, so first() below is the whole of it. If both
    // frequency and height are ranges, the error names freq, the earlier in the list.
    for (auto [values, name] : {std::pair{&s.freq, "freq"}, {&s.height, "height"}, {&s.power, "power"}})
        if (values->is_range())
            throw option_error(name, values->text(),
                               std::string("a range; ") + what + " is of one station");
    const ground_options& g = opts.ground;
    const bool over_paths = opts.paths_file.has_value(); // each azimuth its own ground
    if (!over_paths && !g.sea && !g.conductivity && !g.path)
        throw usage_error(std::string(what) + " carries the contours over a ground: it needs "
                                              "--conductivity, --sea or --path");
    if (g.conductivity && g.conductivity->is_range())
        throw option_error("conductivity", g.conductivity->text(),
                           std::string("a range; ") + what + " is over one ground");
    placed_station p;
    p.label = opts.label.value_or(unlabelled);
    p.freq_mhz = s.freq.first();
    p.azimuths = polygon_azimuths(opts);
    p.directional = directional(opts, err);
    // A directional station leaves field_1km unset here, because contour_of asks the pattern for a
    // field at each azimuth instead.
    if (!p.directional) {
        const judging& j = opts.judged;
        check_ground(j, p.freq_mhz, p.freq_mhz);
        p.field_1km =
            evaluate_station(p.freq_mhz, typed_height(s.height.first(), s.height.unit(), p.freq_mhz),
                             s.power.first(), j.judged_by, ground_correction_at(j, p.freq_mhz),
                             opts.field_1km)
                .field_1km;
    }
    // The sea wins over a given conductivity. With --path alone this is 0.0 as well, which does no
    // harm because station_ground then builds from the path and doesn't read it.
    p.conductivity_ms_m = g.sea            ? groundwave::sea_conductivity_ms_m
                          : g.conductivity ? g.conductivity->first()
                                           : 0.0; // over the paths of --paths instead
    p.permittivity =
        g.sea ? groundwave::sea_permittivity : g.permittivity.value_or(groundwave::land_permittivity);
    p.path = g.path;
    p.mixed_path = g.mixed_path;
    p.site = *opts.site;
    return p;
}

// Fills either path_ or ground_, and the methods below choose between them by testing path_.
station_ground::station_ground(const placed_station& station)
{
    if (station.path)
        path_.emplace(*station.path, station.freq_mhz, grounds_, station.mixed_path);
    else
        ground_.emplace(station.freq_mhz, station.conductivity_ms_m, station.permittivity);
}

std::optional<double> station_ground::contour_km(double e1_mv_m, double value_mv_m) const
{
    // Asked first, so an empty result means the contour is nearer than the reach, and the solvers
    // below run only for the other values.
    if (nearer_than_reach(e1_mv_m, value_mv_m))
        return std::nullopt;
    return path_ ? path_->contour_km(e1_mv_m, value_mv_m)
                 : groundwave::contour_km(*ground_, e1_mv_m, value_mv_m);
}

bool station_ground::nearer_than_reach(double e1_mv_m, double value_mv_m) const
{
    return path_ ? path_->nearer_than_reach(e1_mv_m, value_mv_m)
                 : groundwave::nearer_than_reach(*ground_, e1_mv_m, value_mv_m);
}

// Gives a whole polygon or none: with azimuths 0, 120 and 240, an empty distance at 120 ends the
// loop and returns nothing.
std::optional<geo::contour_polygon> contour_of(const placed_station& station,
                                               const station_ground& ground, double value_mv_m)
{
    if (!station.directional) {
        const std::optional<double> km = ground.contour_km(station.field_1km, value_mv_m);
        if (!km)
            return std::nullopt;
        return geo::contour_polygon(station.site, station.azimuths, *km);
    }
    std::vector<double> distances;
    for (double azimuth : station.azimuths) {
        const std::optional<double> km =
            ground.contour_km(station.directional->field(azimuth), value_mv_m);
        if (!km)
            return std::nullopt;
        // Pushed in the order of station.azimuths, so that distance i belongs to azimuth i in the
        // polygon.
        distances.push_back(*km);
    }
    return geo::contour_polygon(station.site, station.azimuths, distances);
}

} // namespace cli
