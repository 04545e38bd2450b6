// The options' one station, evaluated once and put at its site over its ground.
#include "cli/placed_station.h"

#include "cli/coverage_run.h"
#include "cli/directional.h"
#include "cli/ground_system_text.h"
#include "cli/known_field.h"
#include "cli/shown_text.h"
#include "cli/sweep.h"
#include "geo/polygon.h"

#include <utility>

namespace cli {
namespace {

// Why azimuths whose widest gap is gap degrees make no polygon round the site.
std::string surround_refusal(double gap_deg)
{
    return "the azimuths leave " + shortest(gap_deg) + " degrees between two of them: a contour's "
           "polygon goes round its site, its azimuths less than " +
           shortest(geo::max_azimuth_gap_deg) + " degrees apart";
}

// The azimuths of --azimuth, or every degree.
std::vector<double> polygon_azimuths(const options& opts)
{
    if (!opts.azimuth)
        return geo::every_degree();
    std::vector<double> azimuths;
    for (std::int64_t i = 0; i < opts.azimuth->count(); ++i)
        azimuths.push_back(opts.azimuth->at(i));
    if (azimuths.size() < 3)
        throw option_error("azimuth", opts.azimuth->text(), "a polygon needs three azimuths at least");
    if (const double gap = geo::widest_azimuth_gap_deg(azimuths); gap >= geo::max_azimuth_gap_deg)
        throw option_error("azimuth", opts.azimuth->text(), surround_refusal(gap));
    return azimuths;
}

// What the station radiates: the pattern of --array, or the one field of its tower.
station::station_pattern pattern_of_options(const options& opts, const sweep& s, sink& err)
{
    if (std::optional<directional_station> array = directional(opts, err))
        return station::station_pattern::of_array(std::move(*array));
    const double freq = s.freq.first();
    check_ground(opts.ground_system, freq, freq);
    return station::station_pattern::of_tower(
        evaluate_station(freq, typed_height(s.height.first(), s.height.unit(), freq), s.power.first(),
                         opts.rule, checked_correction(opts.ground_system, freq), opts.field_1km)
            .field_1km);
}

// What the contours are carried over: each azimuth's path of --paths, the path of --path, or
// the one ground of --conductivity and --permittivity, or of --sea.
station::ground_around ground_of_options(const ground_options& g, std::optional<paths_file> paths)
{
    if (paths)
        return std::move(paths->paths);
    if (g.path)
        return *g.path;
    if (g.sea)
        return station::one_ground{groundwave::sea_conductivity_ms_m, groundwave::sea_permittivity};
    return station::one_ground{g.conductivity->first(),
                               g.permittivity.value_or(groundwave::land_permittivity)};
}

} // namespace

std::string options_station::method() const
{
    const bool directional = placed.pattern().directional();
    const std::string by = coverage::method_name(placed.mixed_path()); // over a path, by which method
    if (paths_file)
        return (directional ? "pattern, paths, " : "groundwave, paths, ") + by;
    if (std::holds_alternative<coverage::path>(placed.ground()))
        return (directional ? "pattern, groundwave, path, " : "groundwave, path, ") + by;
    return directional ? "pattern, groundwave" : "groundwave";
}

options_station station_of_options(const options& opts, sink& err, const char* what,
                                   const char* unlabelled)
{
    const sweep s = make_sweep(opts);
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
    std::vector<double> azimuths = polygon_azimuths(opts);
    station::station_pattern pattern = pattern_of_options(opts, s, err);

    std::optional<paths_file> paths;
    if (over_paths) {
        paths = read_paths_file(opts.paths_file->c_str(), err);
        azimuths.clear(); // the polygons' vertices are the file's azimuths
        for (const azimuth_path& p : paths->paths)
            azimuths.push_back(p.azimuth_deg);
        // A polygon goes round its site, as one of --azimuth does.
        if (azimuths.size() < 3)
            throw usage_error("--paths " + paths->name + ": " + std::to_string(azimuths.size()) +
                              (azimuths.size() == 1 ? " azimuth" : " azimuths") +
                              "; a polygon needs three azimuths at least");
        if (const double gap = geo::widest_azimuth_gap_deg(azimuths); gap >= geo::max_azimuth_gap_deg)
            throw usage_error("--paths " + paths->name + ": " + surround_refusal(gap));
    }
    const std::optional<std::string> paths_name = paths ? std::optional(paths->name) : std::nullopt;
    const bool bad_path_lines = paths && paths->bad_lines;
    station::placement placement{s.freq.first(), *opts.site, std::move(pattern),
                                 ground_of_options(g, std::move(paths)), g.mixed_path};
    return options_station{opts.label.value_or(unlabelled), std::move(azimuths),
                           station::placed_station(std::move(placement)), paths_name, bad_path_lines};
}

} // namespace cli
