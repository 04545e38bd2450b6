// The KML text. Contours of one value share a style across the document, so that each value is
// one colour whichever station it belongs to; the styles come first, in the order the values do.
#include "maps/kml.h"

#include "text/encoded_text.h"
#include "text/shortest_number.h"

#include <algorithm>
#include <string>

namespace maps {

namespace {

// Outline colours in KML's aabbggrr: red, blue, green, orange, purple, brown, then round again.
constexpr const char* outline_colours[] = {"ff2b39c0", "ffa85f1f", "ff3a8b2e",
                                           "ff0080ff", "ff8b2a7d", "ff2a4f8b"};
constexpr std::size_t colour_count = sizeof outline_colours / sizeof outline_colours[0];
// The fill: the outline's colour at a quarter opacity.
constexpr const char* fill_alpha = "40";

std::string style_id(std::size_t k) { return "contour-" + std::to_string(k); }

void write_styles(std::ostream& out, const std::vector<double>& values)
{
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string colour = outline_colours[k % colour_count];
        out << "<Style id=\"" << style_id(k) << "\"><LineStyle><color>" << colour
            << "</color><width>2</width></LineStyle><PolyStyle><color>" << fill_alpha << colour.substr(2)
            << "</color></PolyStyle></Style>\n";
    }
    out << "<Style id=\"site\"><IconStyle><scale>1.1</scale></IconStyle></Style>\n";
}

void write_data(std::ostream& out, const char* name, const std::string& value)
{
    out << "<Data name=\"" << name << "\"><value>" << text::xml_text(value) << "</value></Data>";
}

void write_coordinates(std::ostream& out, const map_ring& ring)
{
    out << "<coordinates>";
    const char* separator = "";
    for (geo::site p : ring) {
        out << separator << text::shortest(p.lon_deg) << ',' << text::shortest(p.lat_deg);
        separator = " ";
    }
    out << "</coordinates>";
}

void write_polygon(std::ostream& out, const map_ring& ring)
{
    out << "<Polygon><tessellate>1</tessellate><outerBoundaryIs><LinearRing>";
    write_coordinates(out, ring);
    out << "</LinearRing></outerBoundaryIs></Polygon>";
}

void write_contour(std::ostream& out, const map_station& station, const map_contour& contour,
                   std::size_t style)
{
    const std::string value = text::shortest(contour.value_mv_m);
    out << "<Placemark><name>" << text::xml_text(station.label + " " + value + " mV/m")
        << "</name><styleUrl>#" << style_id(style) << "</styleUrl><ExtendedData>";
    write_data(out, "station", station.label);
    write_data(out, "freq_mhz", text::shortest(station.freq_mhz));
    write_data(out, "contour_mv_m", value);
    write_data(out, "method", station.method);
    out << "</ExtendedData>";
    const std::vector<map_ring> rings = map_rings(contour.polygon);
    if (rings.size() == 1) {
        write_polygon(out, rings[0]);
    } else if (rings.size() > 1) {
        out << "<MultiGeometry>";
        for (const map_ring& ring : rings)
            write_polygon(out, ring);
        out << "</MultiGeometry>";
    }
    out << "</Placemark>\n";
}

void write_site(std::ostream& out, const map_station& station)
{
    out << "<Placemark><name>" << text::xml_text(station.label) << "</name><description>"
        << text::xml_text(text::shortest(station.freq_mhz) + " MHz, " + geo::dms_text(station.site))
        << "</description><styleUrl>#site</styleUrl><ExtendedData>";
    write_data(out, "station", station.label);
    write_data(out, "freq_mhz", text::shortest(station.freq_mhz));
    write_data(out, "site", geo::dms_text(station.site));
    out << "</ExtendedData><Point><coordinates>" << text::shortest(station.site.lon_deg) << ','
        << text::shortest(station.site.lat_deg) << "</coordinates></Point></Placemark>\n";
}

} // namespace

void write_kml(std::ostream& out, const std::vector<map_station>& stations)
{
    std::vector<double> values; // each contour value once, in the order they come
    for (const map_station& station : stations)
        for (const map_contour& contour : station.contours)
            if (std::find(values.begin(), values.end(), contour.value_mv_m) == values.end())
                values.push_back(contour.value_mv_m);

    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n<name>Contours</name>\n";
    write_styles(out, values);
    for (const map_station& station : stations) {
        out << "<Folder><name>" << text::xml_text(station.label) << "</name>\n";
        for (const map_contour& contour : station.contours) {
            const auto style =
                std::find(values.begin(), values.end(), contour.value_mv_m) - values.begin();
            write_contour(out, station, contour, static_cast<std::size_t>(style));
        }
        write_site(out, station);
        out << "</Folder>\n";
    }
    out << "</Document>\n</kml>\n";
}

} // namespace maps
