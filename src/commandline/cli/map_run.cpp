// The map of one station's ground-wave contours.
#include "cli/map_run.h"

#include "cli/coverage_run.h"
#include "cli/placed_station.h"
#include "coverage/station_contours.h"
#include "geo/polygon.h"
#include "groundwave/groundwave.h"
#include "maps/geojson.h"
#include "maps/kml.h"

#include <map>
#include <sstream>

namespace cli {

namespace {

// The contours over the paths of --paths, azimuth by azimuth (coverage::contours_around): a
// polygon per contour with a vertex at each azimuth of the file; none for a contour the ground
// wave cannot place at some azimuth. Returns 1 where a line of the file was bad or a contour is
// left out.
int contours_over_paths(const options& opts, const placed_station& station, maps::map_station& shown,
                        sink& err)
{
    // A bad line does not stop the run: the paths that were read are used, and file.bad_lines
    // turns the returned status to 1.
    paths_file file = read_paths_file(opts.paths_file->c_str(), err);
    if (file.paths.size() < 3)
        throw usage_error("--paths " + file.name + ": " + std::to_string(file.paths.size()) +
                          (file.paths.size() == 1 ? " azimuth" : " azimuths") +
                          "; a polygon needs three azimuths at least");
    std::vector<double> azimuths;
    // The pointers look into file.paths, so file must stay alive and unchanged until
    // contours_around has returned. The lookup below is by exact double and throws for an azimuth
    // that is not a key, so the list and the map are filled from the same values in one loop.
    std::map<double, const coverage::path*> path_at;
    for (const azimuth_path& p : file.paths) {
        azimuths.push_back(p.azimuth_deg);
        path_at[p.azimuth_deg] = &p.path;
    }
    // Three azimuths may still lie on one side of the station, so the count alone is not enough; a
    // gap of exactly the limit is refused too.
    if (const double gap = geo::widest_azimuth_gap_deg(azimuths); gap >= geo::max_azimuth_gap_deg)
        throw usage_error("--paths " + file.name + ": " + surround_refusal(gap));
    // Contour i of the study is contour i of --contour: contour_km is read by that index below.
    coverage::contour_study study{station.freq_mhz, {}, opts.ground.mixed_path};
    for (const contour_value& c : opts.ground.contours)
        study.values_mv_m.push_back(c.mv_m);
    const coverage::pattern pattern =
        station.directional
            ? coverage::pattern([&](double azimuth) { return station.directional->field(azimuth); })
            : coverage::uniform_pattern(station.field_1km);
    coverage::ground_cache grounds;
    const std::vector<coverage::azimuth_contours> rows = coverage::contours_around(
        azimuths, pattern, [&](double azimuth) -> const coverage::path& { return *path_at.at(azimuth); },
        study, grounds);
    int status = file.bad_lines ? 1 : 0;
    for (std::size_t i = 0; i < opts.ground.contours.size(); ++i) {
        std::vector<double> distances;
        for (const coverage::azimuth_contours& row : rows)
            if (row.contour_km[i])
                distances.push_back(*row.contour_km[i]);
        // A contour missing at one azimuth leaves distances shorter than azimuths, and the two
        // lists must pair up vertex by vertex. With 35 of 36 azimuths found the whole contour is
        // left out, and the loop goes on to the next.
        if (distances.size() != rows.size()) {
            err.write("varnok: the " + opts.ground.contours[i].typed +
                      " mV/m contour is not found along every azimuth of " + file.name +
                      ": no polygon for it\n");
            status = 1;
            continue;
        }
        shown.contours.push_back(
            {opts.ground.contours[i].mv_m, geo::contour_polygon(station.site, azimuths, distances)});
    }
    return status;
}

// Where a contour without a polygon lies against the ground wave's reach, as its message says.
std::string where_unplaced(const placed_station& station, const station_ground& ground, double mv_m)
{
    const std::string nearer = "nearer than " + shortest(groundwave::min_distance_km) + " km";
    if (!station.directional)
        return ground.nearer_than_reach(station.field_1km, mv_m)
                   ? nearer
                   : "beyond " + shortest(groundwave::max_distance_km) + " km";
    // The first bearing whose contour is nearer than the reach is the one named, even if others
    // are too; the contour is called beyond the reach when no bearing is.
    for (double azimuth : station.azimuths)
        if (ground.nearer_than_reach(station.directional->field(azimuth), mv_m))
            return nearer + " toward " + shortest(azimuth) + " deg";
    return "beyond " + shortest(groundwave::max_distance_km) + " km";
}

} // namespace

// Returns 1 where a contour was left out or a line of --paths was bad, else 0. The map is written
// in both cases, with the polygons that could be placed.
int write_map(const options& opts, sink& out, sink& err)
{
    const placed_station station = station_of_options(opts, err, "a map", "station");
    maps::map_station shown_station{station.label, station.freq_mhz, station.method(), station.site, {}};
    int status = 0;
    if (opts.paths_file) {
        shown_station.method = std::string(station.directional ? "pattern, paths, " : "groundwave, paths, ") +
                               coverage::method_name(opts.ground.mixed_path);
        status = contours_over_paths(opts, station, shown_station, err);
    }
    std::optional<station_ground> ground; // over --paths each azimuth has its own instead
    if (!opts.paths_file)
        ground.emplace(station);
    // With --paths this list is empty, as contours_over_paths has added its polygons already; that
    // also keeps the loop from dereferencing ground, which is empty then.
    for (const contour_value& c :
         opts.paths_file ? std::vector<contour_value>() : opts.ground.contours) {
        std::optional<geo::contour_polygon> polygon = contour_of(station, *ground, c.mv_m);
        if (!polygon) {
            err.write("varnok: the " + c.typed + " mV/m contour lies " +
                      where_unplaced(station, *ground, c.mv_m) + ": no polygon for it\n");
            status = 1;
            continue;
        }
        shown_station.contours.push_back({c.mv_m, std::move(*polygon)});
    }
    // The map is built in memory first, so out gets nothing if a writer throws. opts.map must hold
    // a format here, as it does when parse_options chose a map run.
    std::ostringstream text;
    if (*opts.map == map_format::geojson)
        maps::write_geojson(text, {shown_station});
    else
        maps::write_kml(text, {shown_station});
    out.write(text.str());
    return status;
}

} // namespace cli
