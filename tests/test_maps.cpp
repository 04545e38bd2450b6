// The map files' geometry and text: a contour's rings are closed, counterclockwise and within
// -180 to 180, cut at the antimeridian into pieces that keep its area, closed through a pole it
// goes round; labels come out as well-formed JSON and XML whatever bytes they hold; and the
// GeoJSON and KML of a station hold its coordinates longitude first, read back exactly.
#include "geo/geodesic.h"
#include "maps/geojson.h"
#include "maps/kml.h"
#include "text/encoded_text.h"
#include "text/shortest_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

namespace maps_tests {

namespace {

// Twice the signed area of a ring in the plane of longitude and latitude: positive when it runs
// counterclockwise.
double signed_area2(const maps::map_ring& ring)
{
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        sum += ring[i].lon_deg * ring[i + 1].lat_deg - ring[i + 1].lon_deg * ring[i].lat_deg;
    return sum;
}

void expect_map_ring(const maps::map_ring& ring)
{
    ASSERT_GE(ring.size(), 4u);
    EXPECT_EQ(ring.front().lat_deg, ring.back().lat_deg);
    EXPECT_EQ(ring.front().lon_deg, ring.back().lon_deg);
    EXPECT_GT(signed_area2(ring), 0.0) << "not counterclockwise";
    for (geo::site p : ring) {
        EXPECT_GE(p.lon_deg, -180.0);
        EXPECT_LE(p.lon_deg, 180.0);
        EXPECT_LE(std::fabs(p.lat_deg), 90.0);
    }
}

double total_area2(const std::vector<maps::map_ring>& rings)
{
    double sum = 0.0;
    for (const maps::map_ring& ring : rings)
        sum += signed_area2(ring);
    return sum;
}

// A contour clear of the antimeridian is one ring of its own vertices, in decreasing azimuth
// from north.
TEST(MapRings, AContourIsOneRingOfItsVertices)
{
    const geo::contour_polygon polygon({34.05, -118.24}, geo::every_degree(), 80.0);
    const std::vector<maps::map_ring> rings = maps::map_rings(polygon);
    ASSERT_EQ(rings.size(), 1u);
    expect_map_ring(rings[0]);
    ASSERT_EQ(rings[0].size(), 361u);
    EXPECT_EQ(rings[0][0].lon_deg, polygon.vertices()[0].lon_deg);
    EXPECT_EQ(rings[0][1].lat_deg, polygon.vertices()[359].lat_deg);
    EXPECT_EQ(rings[0][359].lon_deg, polygon.vertices()[1].lon_deg);
}

// Across the antimeridian, on either side of it: two pieces, each inside -180 to 180, meeting
// on the cut, whose areas add up to the contour's area taken whole (the same contour shifted
// clear of the cut, its longitudes moved by as much).
TEST(MapRings, TheAntimeridianCutsAContourInTwo)
{
    for (double lon : {179.6, -179.6}) {
        const geo::contour_polygon across({-18.1, lon}, geo::every_degree(), 120.0);
        const geo::contour_polygon clear({-18.1, lon > 0 ? 0.0 : 1.0}, geo::every_degree(), 120.0);
        const std::vector<maps::map_ring> rings = maps::map_rings(across);
        ASSERT_EQ(rings.size(), 2u) << lon;
        for (const maps::map_ring& ring : rings)
            expect_map_ring(ring);
        const double whole = total_area2(maps::map_rings(clear));
        EXPECT_NEAR(total_area2(rings), whole, 1e-9 * whole) << lon;
        bool on_the_cut = false;
        for (geo::site p : rings[0])
            on_the_cut = on_the_cut || std::fabs(p.lon_deg) == 180.0;
        EXPECT_TRUE(on_the_cut);
    }
}

// A contour round the north pole, and one round the south pole: closed along the cut through the
// pole, all longitudes covered, the pole inside.
TEST(MapRings, AContourRoundAPoleReachesThePole)
{
    for (geo::site station : {geo::site{71.29, -156.79}, geo::site{-77.85, 166.67}}) {
        const geo::contour_polygon polygon(station, geo::every_degree(), 2500.0);
        const std::vector<maps::map_ring> rings = maps::map_rings(polygon);
        ASSERT_FALSE(rings.empty());
        double west = 0.0, east = 0.0, nearest_pole = 0.0;
        for (const maps::map_ring& ring : rings) {
            expect_map_ring(ring);
            for (geo::site p : ring) {
                west = std::min(west, p.lon_deg);
                east = std::max(east, p.lon_deg);
                nearest_pole = std::max(nearest_pole, std::fabs(p.lat_deg));
            }
        }
        EXPECT_EQ(west, -180.0);
        EXPECT_EQ(east, 180.0);
        EXPECT_EQ(nearest_pole, 90.0);
    }
}

TEST(MapRings, NoRingForADegeneratePolygon)
{
    EXPECT_TRUE(maps::map_rings(geo::contour_polygon({40, -75}, {0.0, 180.0}, 10.0)).empty());
}

struct text_case {
    const char* name;
    std::string raw, json, xml;
};

const text_case text_cases[] = {
    {"plain", "KABC", "\"KABC\"", "KABC"},
    {"markup", "K&B <\"Q\"> 'x'", "\"K&B <\\\"Q\\\"> 'x'\"",
     "K&amp;B &lt;&quot;Q&quot;&gt; &apos;x&apos;"},
    {"utf8_kept", "Caf\xc3\xa9", "\"Caf\xc3\xa9\"", "Caf\xc3\xa9"},
    {"latin1_byte_as_its_character", "Caf\xe9", "\"Caf\\u00e9\"", "Caf\xc3\xa9"},
    {"controls",
     std::string("a\tb\x01"
                 "c\x7f",
                 6),
     "\"a\\u0009b\\u0001c\\u007f\"",
     "a\tb\xef\xbf\xbd"
     "c\x7f"},
    {"noncharacter", "x\xef\xbf\xbey", "\"x\xef\xbf\xbey\"", "x\xef\xbf\xbdy"},
    {"backslash", "a\\b", "\"a\\\\b\"", "a\\b"},
};

class MapText : public testing::TestWithParam<text_case> {};

TEST_P(MapText, IsWellFormedJsonAndXml)
{
    const text_case& c = GetParam();
    EXPECT_EQ(text::json_string(c.raw), c.json);
    EXPECT_EQ(text::xml_text(c.raw), c.xml);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapText, testing::ValuesIn(text_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

maps::map_station sample_station()
{
    const geo::site at{34.0522, -118.2437};
    return {"K&B \"1\"",
            0.99,
            "groundwave",
            at,
            {{0.5, geo::contour_polygon(at, geo::every_degree(), 62.5)},
             {0.025, geo::contour_polygon(at, geo::every_degree(), 201.7)}}};
}

std::size_t count_of(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// The site's Point is longitude first, each number the shortest that reads back; each contour a
// Polygon whose ring begins at its vertex due north.
TEST(MapFiles, GeojsonHoldsTheFeatures)
{
    const maps::map_station station = sample_station();
    std::ostringstream out;
    maps::write_geojson(out, {station});
    const std::string json = out.str();
    EXPECT_EQ(json.rfind(R"({"type":"FeatureCollection","features":[)", 0), 0u);
    EXPECT_NE(json.find(R"({"type":"Point","coordinates":[-118.2437,34.0522]})"), std::string::npos);
    EXPECT_EQ(count_of(json, R"("type":"Polygon")"), 2u);
    EXPECT_NE(json.find(
                  R"("station":"K&B \"1\"","freq_mhz":0.99,"contour_mv_m":0.025,"method":"groundwave")"),
              std::string::npos);
    EXPECT_NE(json.find(R"("site":"34-03-07.92N,118-14-37.32W")"), std::string::npos);
    const geo::site north = station.contours[0].polygon.vertices()[0];
    char first[96];
    std::snprintf(first, sizeof first, "\"coordinates\":[[[%s,%s],",
                  text::shortest(north.lon_deg).c_str(), text::shortest(north.lat_deg).c_str());
    EXPECT_NE(json.find(first), std::string::npos) << first;
    EXPECT_EQ(json.substr(json.size() - 4), "\n]}\n");
}

TEST(MapFiles, KmlHoldsThePlacemarks)
{
    std::ostringstream out;
    maps::write_kml(out, {sample_station()});
    const std::string kml = out.str();
    EXPECT_EQ(
        kml.rfind(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">",
            0),
        0u);
    EXPECT_EQ(count_of(kml, "<Placemark>"), 3u);
    EXPECT_EQ(count_of(kml, "<Polygon>"), 2u);
    EXPECT_EQ(count_of(kml, "<Style id=\"contour-"), 2u);
    EXPECT_NE(kml.find("<name>K&amp;B &quot;1&quot; 0.5 mV/m</name><styleUrl>#contour-0</styleUrl>"),
              std::string::npos);
    EXPECT_NE(kml.find("<Point><coordinates>-118.2437,34.0522</coordinates></Point>"),
              std::string::npos);
    EXPECT_EQ(kml.find("K&B"), std::string::npos);
}

} // namespace

} // namespace maps_tests
