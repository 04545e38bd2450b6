// The GeoJSON text, written as it goes: one line per feature.
#include "maps/geojson.h"

#include "text/encoded_text.h"
#include "text/shortest_number.h"

namespace maps {

namespace {

void write_position(std::ostream& out, geo::site p)
{
    out << '[' << text::shortest(p.lon_deg) << ',' << text::shortest(p.lat_deg) << ']';
}

void write_ring(std::ostream& out, const map_ring& ring)
{
    out << '[';
    const char* separator = "";
    for (geo::site p : ring) {
        out << separator;
        write_position(out, p);
        separator = ",";
    }
    out << ']';
}

// A Polygon of the one ring, a MultiPolygon of the pieces of a cut one, or null for none.
void write_geometry(std::ostream& out, const std::vector<map_ring>& rings)
{
    if (rings.empty()) {
        out << "null";
        return;
    }
    if (rings.size() == 1) {
        out << R"({"type":"Polygon","coordinates":[)";
        write_ring(out, rings[0]);
        out << "]}";
        return;
    }
    out << R"({"type":"MultiPolygon","coordinates":[)";
    const char* separator = "";
    for (const map_ring& ring : rings) {
        out << separator << '[';
        write_ring(out, ring);
        out << ']';
        separator = ",";
    }
    out << "]}";
}

void write_station_properties(std::ostream& out, const map_station& station)
{
    out << R"("station":)" << text::json_string(station.label) << R"(,"freq_mhz":)"
        << text::shortest(station.freq_mhz);
}

} // namespace

void write_geojson(std::ostream& out, const std::vector<map_station>& stations)
{
    out << R"({"type":"FeatureCollection","features":[)";
    const char* separator = "\n";
    for (const map_station& station : stations) {
        for (const map_contour& contour : station.contours) {
            out << separator << R"({"type":"Feature","properties":{)";
            write_station_properties(out, station);
            out << R"(,"contour_mv_m":)" << text::shortest(contour.value_mv_m) << R"(,"method":)"
                << text::json_string(station.method) << R"(},"geometry":)";
            write_geometry(out, map_rings(contour.polygon));
            out << '}';
            separator = ",\n";
        }
        out << separator << R"({"type":"Feature","properties":{)";
        write_station_properties(out, station);
        out << R"(,"site":)" << text::json_string(geo::dms_text(station.site))
            << R"(},"geometry":{"type":"Point","coordinates":)";
        write_position(out, station.site);
        out << "}}";
        separator = ",\n";
    }
    out << "\n]}\n";
}

} // namespace maps
