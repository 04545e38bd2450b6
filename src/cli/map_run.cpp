// The map of one station's ground-wave contours.
#include "cli/map_run.h"

#include "cli/placed_station.h"
#include "cli/shown_text.h"
#include "geo/polygon.h"
#include "groundwave/groundwave.h"
#include "maps/geojson.h"
#include "maps/kml.h"

#include <sstream>

namespace cli {
namespace {

// Where a contour without a polygon lies against the ground wave's reach, as its message says.
std::string where_unplaced(const options_station& station, double mv_m)
{
    for (double azimuth : station.azimuths)
        if (station.placed.nearer_than_reach(azimuth, mv_m))
            return "nearer than " + shortest(groundwave::min_distance_km) + " km" +
                   (station.placed.pattern().directional() ? " toward " + shortest(azimuth) + " deg"
                                                           : std::string());
    return "beyond " + shortest(groundwave::max_distance_km) + " km";
}

} // namespace

int write_map(const options& opts, sink& out, sink& err)
{
    const options_station station = station_of_options(opts, err, "a map", "station");
    maps::map_station shown{
        station.label, station.placed.freq_mhz(), station.method(), *station.placed.site(), {}};
    int status = station.bad_path_lines ? 1 : 0;
    // A polygon per contour with a vertex at each azimuth; none for a contour the ground wave
    // cannot place at some azimuth.
    for (const contour_value& c : opts.ground.contours) {
        std::optional<geo::contour_polygon> polygon =
            station.placed.contour_polygon(c.mv_m, station.azimuths);
        if (!polygon) {
            err.write("varnok: the " + c.typed + " mV/m contour " +
                      (station.paths_file
                           ? "is not found along every azimuth of " + *station.paths_file
                           : "lies " + where_unplaced(station, c.mv_m)) +
                      ": no polygon for it\n");
            status = 1;
            continue;
        }
        shown.contours.push_back({c.mv_m, std::move(*polygon)});
    }
    std::ostringstream text;
    if (*opts.map == map_format::geojson)
        maps::write_geojson(text, {shown});
    else
        maps::write_kml(text, {shown});
    out.write(text.str());
    return status;
}

} // namespace cli
