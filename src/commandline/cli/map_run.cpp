// The map of one station's ground-wave contours.
#include "cli/map_run.h"

#include "cli/placed_station.h"
#include "geo/polygon.h"
#include "groundwave/groundwave.h"
#include "maps/geojson.h"
#include "maps/kml.h"

#include <sstream>

namespace cli {

int write_map(const options& opts, sink& out, sink& err)
{
    const placed_station station = station_of_options(opts, err, "a map", "station");
    const groundwave::ground ground(station.freq_mhz, station.conductivity_ms_m, station.permittivity);
    maps::map_station shown_station{station.label, station.freq_mhz, station.method(), station.site, {}};
    int status = 0;
    for (const contour_value& c : opts.ground.contours) {
        std::optional<geo::contour_polygon> polygon = contour_of(station, ground, c.mv_m);
        if (!polygon) {
            err.write("varnok: the " + c.typed + " mV/m contour lies beyond " +
                      shortest(groundwave::max_distance_km) + " km: no polygon for it\n");
            status = 1;
            continue;
        }
        shown_station.contours.push_back({c.mv_m, std::move(*polygon)});
    }
    std::ostringstream text;
    if (*opts.map == map_format::geojson)
        maps::write_geojson(text, {shown_station});
    else
        maps::write_kml(text, {shown_station});
    out.write(text.str());
    return status;
}

} // namespace cli
