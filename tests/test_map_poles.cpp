// A contour round a pole is one valid polygon on the map: its ring runs along the contour from
// the antimeridian round to it again, then along the antimeridian to the pole and back, with every
// vertex kept; in the plane of longitude and latitude (RFC 7946's) Boost.Geometry finds it valid
// and holding the pole, and the GeoJSON and KML the command line writes hold that one ring.
#include "maps/map_layers.h"
#include "support/cli_run.h"

#include <boost/geometry/algorithms/area.hpp>
#include <boost/geometry/algorithms/is_valid.hpp>
#include <boost/geometry/algorithms/within.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace map_poles_tests {

namespace {

namespace bg = boost::geometry;
using lonlat = bg::model::d2::point_xy<double>;
using lonlat_polygon = bg::model::polygon<lonlat, false, true>; // counterclockwise, closed

lonlat_polygon polygon_of(const maps::map_ring& ring)
{
    lonlat_polygon p;
    for (geo::site s : ring)
        p.outer().emplace_back(s.lon_deg, s.lat_deg);
    return p;
}

struct pole_case {
    geo::site station;
    double km;
};

// Near each pole, off it and on it, with the contour's distance a sea path's 0.5 mV/m gives.
const pole_case pole_cases[] = {
    {{89.5, 45.0}, 400.0}, {{-89.8, 0.0}, 430.0}, {{90.0, 0.0}, 450.0},
    {{-90.0, 0.0}, 450.0}, {{71.29, -156.79}, 2500.0}, {{-77.85, 166.67}, 2500.0},
};

TEST(MapPoles, AContourRoundAPoleIsOneValidPolygonHoldingIt)
{
    for (const pole_case& c : pole_cases) {
        const geo::contour_polygon contour(c.station, geo::every_degree(), c.km);
        const std::vector<maps::map_ring> rings = maps::map_rings(contour);
        ASSERT_EQ(rings.size(), 1u) << c.station.lat_deg << "," << c.station.lon_deg;
        const lonlat_polygon p = polygon_of(rings[0]);
        std::string why;
        EXPECT_TRUE(bg::is_valid(p, why)) << c.station.lat_deg << "," << c.station.lon_deg << ": " << why;
        EXPECT_GT(bg::area(p), 0.0);
        const double pole = c.station.lat_deg > 0 ? 89.999 : -89.999;
        for (double lon : {-179.9, -90.0, 0.0, 90.0, 179.9})
            EXPECT_TRUE(bg::within(lonlat(lon, pole), p)) << c.station.lat_deg << " at " << lon;
        // Every vertex of the contour is in the ring, besides the two on the cut and the two at
        // the pole (and the closing point).
        EXPECT_GE(rings[0].size(), contour.vertices().size() + 4) << c.station.lat_deg;
    }
}

// What the command line writes: one Polygon in the GeoJSON, one in the KML, for a station near
// each pole and for one at it.
TEST(MapPoles, TheMapFilesHoldOnePolygonRoundThePole)
{
    for (const char* site : {"89.5,45", "-89.8,0", "90,0", "-90,0"}) {
        const std::vector<std::string> args{"-f", "1.0", "-p", "5", "-H", "0.25wl", "--sea", "--contour",
                                            "0.5", "--site", site};
        std::vector<std::string> geojson = args, kml = args;
        geojson.insert(geojson.end(), {"-F", "geojson"});
        kml.insert(kml.end(), {"-F", "kml"});
        const CliRun g = run_cli(geojson);
        ASSERT_EQ(g.status, 0) << g.err;
        EXPECT_NE(g.out.find("\"type\":\"Polygon\""), std::string::npos) << site;
        EXPECT_EQ(g.out.find("MultiPolygon"), std::string::npos) << site;
        EXPECT_EQ(g.out.find("]],[["), std::string::npos) << site; // one ring
        const CliRun k = run_cli(kml);
        ASSERT_EQ(k.status, 0) << k.err;
        std::size_t polygons = 0;
        for (std::size_t at = k.out.find("<Polygon>"); at != std::string::npos;
             at = k.out.find("<Polygon>", at + 1))
            ++polygons;
        EXPECT_EQ(polygons, 1u) << site;
        // The ring reaches the pole along the antimeridian, and keeps the contour's vertices.
        const std::string pole = site[0] == '-' ? "-90" : "90";
        EXPECT_TRUE(k.out.find(" 180," + pole + " -180," + pole) != std::string::npos ||
                    k.out.find(" -180," + pole + " 180," + pole) != std::string::npos)
            << site;
        const std::size_t from = k.out.find("<coordinates>", k.out.find("<Polygon>"));
        const std::size_t to = k.out.find("</coordinates>", from);
        const std::string ring = k.out.substr(from, to - from);
        EXPECT_GE(std::count(ring.begin(), ring.end(), ' '), 360) << site;
    }
}

} // namespace

} // namespace map_poles_tests
