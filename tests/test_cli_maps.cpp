// Sites, maps and the daytime allocation study on the command line: the errors of --site, the
// polygons of -F geojson and kml where the station stands and as far out as its contours, and the
// study's rows for the rule's own example, a pair that plainly overlaps, and a file's bad lines.
#include "geo/geodesic.h"
#include "groundwave/groundwave.h"
#include "support/cli_run.h"
#include "support/temp_file.h"
#include "support/text_pattern.h"
#include "support/xml_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cli_maps_tests {

namespace {

struct SiteError {
    const char* name;
    const char* site;
    const char* message; // after "varnok: --site TEXT: "
};

const SiteError site_errors[] = {
    {"latitude_beyond_90", "91,0", "the latitude"},
    {"longitude_beyond_180", "34,181", "the longitude"},
    {"sixty_minutes", "34-60-00N,118-14-37W", "minutes"},
    {"sixty_seconds", "34-03-60N,118-14-37W", "seconds"},
    {"no_longitude", "34.05", ""},
    {"not_a_number", "north,west", ""},
};

class SiteOption : public testing::TestWithParam<SiteError> {};

TEST_P(SiteOption, IsAUsageErrorNamingItsText)
{
    const SiteError& c = GetParam();
    const CliRun r = run_cli(
        {"-f", "1.0", "--conductivity", "5", "--contour", "1", "-F", "geojson", "--site", c.site});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(std::string("varnok: --site ") + c.site + ": ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cli, SiteOption, testing::ValuesIn(site_errors),
                         [](const testing::TestParamInfo<SiteError>& i) {
                             return std::string(i.param.name);
                         });

TEST(CliMaps, ASiteWithoutAMapOrStudyIsRefused)
{
    const CliRun r = run_cli({"-f", "1.0", "--site", "34,-118"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--site 34,-118: "), std::string::npos) << r.err;
}

TEST(CliMaps, AMapNeedsItsSiteItsContoursAndOneGround)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-F", "kml", "--conductivity", "5", "--contour", "1"},
          {"-F", "kml", "--conductivity", "5", "--site", "34,-118"},
          {"-F", "kml", "--contour", "1", "--site", "34,-118"},
          {"-F", "kml", "--conductivity", "1:5:2", "--contour", "1", "--site", "34,-118"},
          {"-F", "geojson", "-f", "0.6:1.0:0.2", "--conductivity", "5", "--contour", "1", "--site",
           "34,-118"},
          {"-F", "kml", "--paths", "paths.csv", "--sea", "--contour", "1", "--site", "34,-118"}}) {
        const CliRun r = run_cli(args);
        EXPECT_EQ(r.status, 2) << args.back() << " " << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// The [lon, lat] pairs of the first ring of a GeoJSON text's first Polygon.
std::vector<geo::site> first_ring(const std::string& geojson)
{
    const std::size_t start = geojson.find("\"coordinates\":[[[");
    const std::size_t end = geojson.find("]]]", start);
    std::vector<geo::site> ring;
    const std::string coordinates = geojson.substr(start, end + 1 - start);
    const text_pattern pair(R"(\[(-?[0-9.eE+-]+),(-?[0-9.eE+-]+)\])");
    for (const text_match& m : pair.matches_in(coordinates))
        ring.push_back({std::stod(m[2]), std::stod(m[1])});
    return ring;
}

TEST(CliMaps, GeojsonContourIsAClosedCounterclockwiseRingAtTheContoursDistance)
{
    const geo::site site{34.0522, -118.2437};
    const CliRun r = run_cli({"-f", "1.0", "--field-1km", "282", "--conductivity", "6", "--contour",
                              "0.5", "--site", "34.0522,-118.2437", "--label", "KTST", "-F", "geojson"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"station\":\"KTST\""), std::string::npos);
    EXPECT_NE(r.out.find("\"contour_mv_m\":0.5"), std::string::npos);
    EXPECT_NE(r.out.find("\"type\":\"Point\",\"coordinates\":[-118.2437,34.0522]"), std::string::npos)
        << r.out;
    const std::vector<geo::site> ring = first_ring(r.out);
    ASSERT_EQ(ring.size(), 361u);
    EXPECT_EQ(ring.front().lat_deg, ring.back().lat_deg);
    EXPECT_EQ(ring.front().lon_deg, ring.back().lon_deg);
    double twice_area = 0.0; // the shoelace sum in lon, lat: positive for a counterclockwise ring
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        twice_area += ring[i].lon_deg * ring[i + 1].lat_deg - ring[i + 1].lon_deg * ring[i].lat_deg;
    EXPECT_GT(twice_area, 0.0);
    const double km = *groundwave::contour_km(groundwave::ground(1.0, 6.0, 15.0), 282.0, 0.5);
    for (const geo::site& vertex : ring)
        EXPECT_NEAR(geo::course_between(site, vertex).distance_km, km, 0.001);
}

TEST(CliMaps, KmlIsWellFormedWithAPlacemarkPerContourAndTheSite)
{
    const CliRun r = run_cli({"-f", "1.0", "-H", "0.25wl", "--conductivity", "5", "--contour", "2,0.5",
                              "--site", "40-26-46N,79-58-56W", "-F", "kml"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(xml_check::fault(r.out), "");
    std::size_t placemarks = 0;
    for (std::size_t at = 0; (at = r.out.find("<Placemark", at)) != std::string::npos; ++at)
        ++placemarks;
    EXPECT_EQ(placemarks, 3u); // two contours and the site
    EXPECT_NE(r.out.find("-79.982222"), std::string::npos) << "the site, lon first";
}

// Two stations on the equator, the other east of the proposed: on the equator the geodesic is the
// equator, so the distance is the equatorial radius times the longitude between them.
std::string equator_site_at_km(double km)
{
    char text[64];
    std::snprintf(text, sizeof text, "\"0,%.17g\"", km / 6378.137 * 180.0 / std::acos(-1.0));
    return text;
}

struct StudyRow {
    std::string other, separation, distance, station_mv_m, other_mv_m, station_km, other_km, margin,
        overlap, area;
};

std::vector<StudyRow> study_rows(const std::string& csv)
{
    std::vector<StudyRow> rows;
    const std::vector<std::string> lines = lines_of(csv);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> c;
        std::string cell;
        for (char ch : lines[i] + ",")
            if (ch == ',')
                c.push_back(cell), cell.clear();
            else
                cell += ch;
        if (c.size() == 11)
            rows.push_back({c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]});
    }
    return rows;
}

// 990 kHz at 5 kW against 1000 kHz at 1 kW, both 282 mV/m at 1 km for 1 kW, 260 km apart over
// 6 mS/m: the rule's example finds no prohibited overlap, the 1 kW station's 0.5 mV/m contour at
// 62.5 km on its chart.
TEST(CliStudy, TheRulesExampleHasNoOverlap)
{
    const temp_file study("station,site,freq,class,power,field_1km,conductivity\n"
                          "WONE," +
                          equator_site_at_km(260) + ",1000kHz,B,1,282,6\n");
    const CliRun r = run_cli({"--study", study.path(), "-f", "990kHz", "-p", "5", "--field-1km",
                              std::to_string(282 * std::sqrt(5.0)), "--conductivity", "6", "--site",
                              "0,0", "--label", "WPRO", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<StudyRow> rows = study_rows(r.out);
    ASSERT_EQ(rows.size(), 2u) << r.out;
    for (const StudyRow& row : rows) {
        EXPECT_EQ(row.separation, "10");
        EXPECT_NEAR(std::stod(row.distance), 260.0, 1e-6);
        EXPECT_EQ(row.overlap, "false");
        EXPECT_EQ(std::stod(row.area), 0.0);
        EXPECT_GT(std::stod(row.margin), 80.0);
        EXPECT_NEAR(std::stod(row.margin),
                    std::stod(row.distance) - std::stod(row.station_km) - std::stod(row.other_km), 1e-6);
    }
    EXPECT_EQ(rows[0].station_mv_m + "/" + rows[0].other_mv_m, "0.25/0.5");
    EXPECT_NEAR(std::stod(rows[0].other_km), 62.5, 0.1); // the 0.5 mV/m contour of the 1 kW station
    EXPECT_EQ(rows[1].station_mv_m + "/" + rows[1].other_mv_m, "0.5/0.25");
}

// Two co-channel 1 kW stations 240 km apart: each one's 0.025 mV/m contour passes the other's
// 0.5 by 24 km, and the lens they share is about the area of two circles' lens of those radii.
TEST(CliStudy, ACoChannelPairThatOverlapsReportsItsArea)
{
    const temp_file study("station,site,freq,class,power,field_1km,conductivity\n"
                          "WTWO," +
                          equator_site_at_km(240) + ",1000kHz,B,1,282,6\n");
    const CliRun r = run_cli({"--study", study.path(), "-f", "1000kHz", "--field-1km", "282",
                              "--conductivity", "6", "--site", "0,0", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<StudyRow> rows = study_rows(r.out);
    ASSERT_EQ(rows.size(), 2u) << r.out;
    for (const StudyRow& row : rows) {
        EXPECT_EQ(row.overlap, "true");
        EXPECT_LT(std::stod(row.margin), -20.0);
        const double d = std::stod(row.distance), a = std::stod(row.station_km),
                     b = std::stod(row.other_km);
        // The lens of two circles of radii a and b whose centres are d apart.
        const double lens = a * a * std::acos((d * d + a * a - b * b) / (2 * d * a)) +
                            b * b * std::acos((d * d + b * b - a * a) / (2 * d * b)) -
                            0.5 * std::sqrt((-d + a + b) * (d + a - b) * (d - a + b) * (d + a + b));
        EXPECT_NEAR(std::stod(row.area), lens, 0.005 * lens);
    }
}

TEST(CliStudy, StationsApartOrBetweenTheTablesStepsGiveNoRowAndBadLinesAreReportedByNumber)
{
    const temp_file study("station,site,freq,class,power,height,field_1km,conductivity\n"
                          "WFAR,\"0,1\",1040kHz,B,1,,282,6\n"    // 40 kHz apart
                          "WODD,\"0,1\",1015kHz,B,1,,282,6\n"    // between the steps
                          "WBAD,\"0,1\",1000kHz,Q,1,,282,6\n"    // line 4: no such class
                          "WNOS,\"95,1\",1000kHz,B,1,,282,6\n"   // line 5: no such site
                          "WTWR,\"0,3\",1010kHz,C,1,0.25wl,,6\n" // a height read on Figure 8
    );
    const CliRun r = run_cli({"--study", study.path(), "-f", "1.0", "--field-1km", "282",
                              "--conductivity", "6", "--site", "0,0", "-F", "csv"});
    EXPECT_EQ(r.status, 1);
    const std::vector<StudyRow> rows = study_rows(r.out);
    ASSERT_EQ(rows.size(), 2u) << r.out;
    EXPECT_EQ(rows[0].other, "WTWR");
    EXPECT_NE(r.err.find(":4: class 'Q'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(":5: site '95,1'"), std::string::npos) << r.err;
}

TEST(CliStudy, AStudyFileWithoutItsColumnsOrAProposedSiteIsAUsageError)
{
    const temp_file no_ground("station,site,freq,class,power,field_1km\nW,\"0,1\",1,B,1,282\n");
    const temp_file good(
        "station,site,freq,class,power,field_1km,conductivity\nW,\"0,1\",1,B,1,282,6\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--study", no_ground.path(), "--conductivity", "6", "--site", "0,0"},
          {"--study", good.path(), "--conductivity", "6"},
          {"--study", "/nonexistent/study.csv", "--conductivity", "6", "--site", "0,0"},
          {"--study", good.path(), "--site", "0,0"},
          {"--study", good.path(), "--conductivity", "6", "--site", "0,0", "-o", "rows.csv"},
          {"--study", good.path(), "--conductivity", "6", "--site", "0,0", "-F", "geojson"},
          {"--study", good.path(), "--conductivity", "6", "--site", "0,0", "--contour", "1"}}) {
        const CliRun r = run_cli(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// A contour still above its value at the model's 5000 km has no polygon; the others are drawn.
TEST(CliMaps, AContourBeyondTheGroundWavesReachIsLeftOutAndSaid)
{
    const CliRun r = run_cli(
        {"-f", "0.54", "-p", "50", "--sea", "--contour", "1e-15,1", "--site", "0,0", "-F", "geojson"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "varnok: the 1e-15 mV/m contour lies beyond 5000 km: no polygon for it\n");
    EXPECT_EQ(r.out.find("\"contour_mv_m\":1e-15"), std::string::npos);
    EXPECT_NE(r.out.find("\"contour_mv_m\":1,"), std::string::npos) << r.out;
}

// Across the antimeridian the stations are near: the geodesic between them is the short way.
TEST(CliStudy, StationsAcrossTheAntimeridianAreNear)
{
    const temp_file study("station,site,freq,class,power,field_1km,conductivity\n"
                          "WEST,\"0,179.9\",1000kHz,B,1,282,6\n");
    const CliRun r = run_cli({"--study", study.path(), "-f", "1.0", "--field-1km", "282",
                              "--conductivity", "6", "--site", "0,-179.9", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<StudyRow> rows = study_rows(r.out);
    ASSERT_EQ(rows.size(), 2u) << r.out;
    EXPECT_NEAR(std::stod(rows[0].distance), 22.26, 0.01);
    EXPECT_EQ(rows[0].overlap, "true");
}

// The rule's three-tower array (73.150's example), as an array file.
const char three_towers[] =
    "tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,"
    "upper_top_loading\n"
    "1,1.0,-128.5,0,0,120,,,\n"
    "2,1.89,0,110,285,120,20,,\n"
    "3,1.0,128.5,220,285,120,20,220,15\n";

// A directional station's contour follows its pattern: at each azimuth of --azimuth the vertex
// lies at the ground wave's distance for the field the array's rows give toward it.
TEST(CliMaps, ADirectionalContourFollowsThePatternAzimuthByAzimuth)
{
    const temp_file towers(three_towers);
    const CliRun fields = run_cli(
        {"--array", towers.path(), "-f", "1.0", "-p", "5", "--azimuth", "0:330:30", "-F", "csv"});
    ASSERT_EQ(fields.status, 0) << fields.err;
    const CliRun map =
        run_cli({"--array", towers.path(), "-f", "1.0", "-p", "5", "--azimuth", "0:330:30",
                 "--conductivity", "6", "--contour", "0.5", "--site", "0,0", "-F", "geojson"});
    ASSERT_EQ(map.status, 0) << map.err;
    EXPECT_NE(map.out.find("\"method\":\"pattern, groundwave\""), std::string::npos);
    const std::vector<geo::site> ring = first_ring(map.out);
    ASSERT_EQ(ring.size(), 13u); // twelve azimuths and the closing vertex
    const std::vector<std::string> rows = lines_of(fields.out);
    ASSERT_EQ(rows.size(), 13u) << fields.out;
    const groundwave::ground ground(1.0, 6.0, 15.0);
    double nearest = 1e9, farthest = 0.0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // elevation_deg,azimuth_deg,theoretical,standard: the standard pattern is the one filed.
        const std::string& row = rows[i];
        const double azimuth = std::stod(row.substr(row.find(',') + 1));
        const double standard = std::stod(row.substr(row.rfind(',') + 1));
        const double km = *groundwave::contour_km(ground, standard, 0.5);
        nearest = std::min(nearest, km), farthest = std::max(farthest, km);
        bool found = false;
        for (const geo::site& vertex : ring) {
            const geo::course c = geo::course_between({0, 0}, vertex);
            if (std::fabs(geo::normalized_azimuth(c.azimuth_deg) - azimuth) < 1e-6) {
                EXPECT_NEAR(c.distance_km, km, 0.001) << "azimuth " << azimuth;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no vertex at azimuth " << azimuth;
    }
    EXPECT_GT(farthest, 2 * nearest) << "a directional pattern, not a circle";
}

TEST(CliMaps, ADirectionalMapTakesItsFieldFromThePatternAlone)
{
    const temp_file towers(three_towers);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-H", "0.25wl"},
                                                 {"--field-1km", "300"},
                                                 {"--elevation", "10"},
                                                 {"--radials", "90"}}) {
        std::vector<std::string> all{"--array",   towers.path(), "--conductivity", "6",
                                     "--contour", "1",           "--site",         "0,0",
                                     "-F",        "kml"};
        all.insert(all.end(), args.begin(), args.end());
        const CliRun r = run_cli(all);
        EXPECT_EQ(r.status, 2) << args.front() << " " << r.err;
        EXPECT_EQ(r.out, "");
    }
    const CliRun without_array =
        run_cli({"--rms", "300", "--conductivity", "6", "--contour", "1", "--site", "0,0", "-F", "kml"});
    EXPECT_EQ(without_array.status, 2);
    EXPECT_NE(without_array.err.find("--rms goes with a directional array"), std::string::npos);
}

// A directional proposed station's contours reach farther along its main lobe: toward the other
// station the study takes the pattern's distance, not one all round.
TEST(CliStudy, ADirectionalProposedStationIsJudgedByItsPattern)
{
    const temp_file towers(three_towers);
    const temp_file study("station,site,freq,class,power,field_1km,conductivity\n"
                          "WEST,\"0,-2.5\",1000kHz,B,1,282,6\n"
                          "EAST,\"0,2.5\",1000kHz,B,1,282,6\n");
    const CliRun r = run_cli({"--study", study.path(), "--array", towers.path(), "-f", "1.0", "-p", "5",
                              "--conductivity", "6", "--site", "0,0", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<StudyRow> rows = study_rows(r.out);
    ASSERT_EQ(rows.size(), 4u) << r.out;
    // The pattern's main lobe is toward 105 degrees, its minor lobe toward 285.
    EXPECT_EQ(rows[0].other, "WEST");
    EXPECT_EQ(rows[2].other, "EAST");
    EXPECT_GT(std::stod(rows[2].station_km), std::stod(rows[0].station_km) * 1.5) << r.out;
}

// A station of the study with an array file beside the study file: its contour toward the proposed
// site follows its pattern, and an array file that cannot be read is its line's fault alone.
TEST(CliStudy, AStationsArrayFileBesideTheStudyGivesItsPattern)
{
    const temp_file towers(three_towers);
    const std::string name = towers.path().substr(towers.path().rfind('/') + 1);
    const temp_file study("station,site,freq,class,power,field_1km,conductivity,array\n"
                          "WLOBE,\"0,-2.5\",1000kHz,B,5,,6," +
                          name +
                          "\n"
                          "WNULL,\"0,2.5\",1000kHz,B,5,,6," +
                          name +
                          "\n"
                          "WNONE,\"0,2.5\",1000kHz,B,5,,6,no-such-array.csv\n");
    const CliRun r = run_cli({"--study", study.path(), "-f", "1.0", "--field-1km", "282",
                              "--conductivity", "6", "--site", "0,0", "-F", "csv"});
    EXPECT_EQ(r.status, 1);
    const std::vector<StudyRow> rows = study_rows(r.out);
    ASSERT_EQ(rows.size(), 4u) << r.out;
    // WLOBE's main lobe (105 degrees) looks toward the proposed site, WNULL's minor lobe (285).
    EXPECT_EQ(rows[0].other, "WLOBE");
    EXPECT_EQ(rows[2].other, "WNULL");
    EXPECT_GT(std::stod(rows[0].other_km), std::stod(rows[2].other_km) * 1.5) << r.out;
    EXPECT_NE(r.err.find(":4: array 'no-such-array.csv'"), std::string::npos) << r.err;
}

// An array cell of '-' is refused on its line, where it read the array from standard input (and
// with --study - took the study's next record for it, that station lost without a word); an array
// past the bounds of the rule's arrays, which aborted the run and lost every row, is its line's
// fault alone.
TEST(CliStudy, AStationsArrayIsNeverStandardInputAndItsFaultIsItsLinesAlone)
{
    const temp_file huge("field_ratio,phase,spacing,orientation,height\n1,0,0,0,90\n1,0,1e20,0,90\n");
    const std::string huge_name = huge.path().substr(huge.path().rfind('/') + 1);
    const temp_file study("station,site,freq,class,power,field_1km,conductivity,array\n"
                          "WDASH,\"0,-2.5\",1000kHz,B,5,,6,-\n"
                          "WHUGE,\"0,2.5\",1000kHz,B,5,,6," +
                          huge_name +
                          "\n"
                          "WGOOD,\"0,2.5\",1000kHz,B,1,282,6,\n");
    const CliRun r = run_cli({"--study", study.path(), "-f", "1.0", "--field-1km", "282",
                              "--conductivity", "6", "--site", "0,0", "-F", "csv"});
    EXPECT_EQ(r.status, 1);
    const std::vector<StudyRow> rows = study_rows(r.out);
    ASSERT_EQ(rows.size(), 2u) << r.out;
    EXPECT_EQ(rows[0].other, "WGOOD");
    EXPECT_NE(r.err.find(study.path() +
                         ":2: array '-': a file named in a file is read by its name, never from "
                         "standard input\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(huge.path() + ":3: spacing '1e20': beyond 3600 degrees"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(study.path() + ":3: array '" + huge_name + "'"), std::string::npos) << r.err;
}

// A path of one ground is that ground, in a map and in a study, for the proposed station and the
// stations of the file; a mixed path carries the contours farther over the better ground beyond.
TEST(CliStudy, APathOfOneGroundIsThatGroundAndAMixedPathIsItsOwn)
{
    const std::string other = equator_site_at_km(240) + ",1000kHz,B,1,282,";
    const temp_file by_conductivity("station,site,freq,class,power,field_1km,conductivity\nWTWO," +
                                    other + "6\n");
    const temp_file by_path("station,site,freq,class,power,field_1km,path\nWTWO," + other + "6\n");
    const temp_file by_mixed_path("station,site,freq,class,power,field_1km,path\nWTWO," + other +
                                  "\"6:30,30\"\n");
    auto study = [](const temp_file& file, const char* ground, const char* value) {
        const CliRun r = run_cli({"--study", file.path(), "-f", "1000kHz", "--field-1km", "282", ground,
                                  value, "--site", "0,0", "-F", "csv"});
        EXPECT_EQ(r.status, 0) << r.err;
        return study_rows(r.out);
    };
    const std::vector<StudyRow> plain = study(by_conductivity, "--conductivity", "6");
    const std::vector<StudyRow> over_paths = study(by_path, "--path", "6");
    const std::vector<StudyRow> mixed = study(by_mixed_path, "--path", "6:30,30");
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(over_paths.size(), 2u);
    ASSERT_EQ(mixed.size(), 2u);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(over_paths[i].station_km, plain[i].station_km);
        EXPECT_EQ(over_paths[i].other_km, plain[i].other_km);
        EXPECT_EQ(over_paths[i].area, plain[i].area);
        EXPECT_GT(std::stod(mixed[i].station_km), std::stod(plain[i].station_km));
        EXPECT_GT(std::stod(mixed[i].other_km), std::stod(plain[i].other_km));
    }

    const CliRun map = run_cli({"-f", "1.0", "--field-1km", "282", "--path", "6:30,30", "--contour",
                                "0.5", "--site", "0,0", "-F", "geojson"});
    ASSERT_EQ(map.status, 0) << map.err;
    EXPECT_NE(map.out.find("\"method\":\"groundwave, path, equivalent\""), std::string::npos) << map.out;
}

TEST(CliStudy, AStationsBadPathIsItsLinesErrorAndPathsAreOnlyForAMap)
{
    const temp_file bad("station,site,freq,class,power,field_1km,path,conductivity\n"
                        "WBAD,\"0,1\",1,B,1,282,\"6:-3,30\",\n"
                        "WTWO,\"0,1\",1,B,1,282,6,5\n");
    const CliRun r = run_cli({"--study", bad.path(), "-f", "1.0", "--field-1km", "282", "--conductivity",
                              "6", "--site", "0,0", "-F", "csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(":2: path '6:-3,30': '6:-3': a length must be more than 0"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(":3: a path gives its grounds: no conductivity or permittivity beside it"),
              std::string::npos)
        << r.err;

    const CliRun paths =
        run_cli({"--study", bad.path(), "--paths", bad.path(), "--conductivity", "6", "--site", "0,0"});
    EXPECT_EQ(paths.status, 2);
    EXPECT_NE(paths.err.find("--paths: a study carries its contours over one ground"), std::string::npos)
        << paths.err;
}

// Over the paths of --paths the map's vertex at each azimuth of the file lies where the contours'
// rows put that azimuth's contour, each over its own path.
TEST(CliMaps, AContourOverPathsHasTheContourRowsDistances)
{
    const temp_file paths("azimuth,path\n0,10:20,5\n90,\"10:40,2\"\n180,sea:30,5\n270,8\n");
    const CliRun rows = run_cli({"-f", "1.0", "--field-1km", "282", "--paths", paths.path(), "--contour",
                                 "0.5", "-F", "csv", "--columns", "azimuth_deg,contour_0.5_km"});
    ASSERT_EQ(rows.status, 0) << rows.err;
    const CliRun map = run_cli({"-f", "1.0", "--field-1km", "282", "--paths", paths.path(), "--contour",
                                "0.5", "--site", "0,0", "-F", "geojson"});
    ASSERT_EQ(map.status, 0) << map.err;
    EXPECT_NE(map.out.find("\"method\":\"groundwave, paths, equivalent\""), std::string::npos);
    const std::vector<geo::site> ring = first_ring(map.out);
    ASSERT_EQ(ring.size(), 5u);
    const std::vector<std::string> lines = lines_of(rows.out);
    ASSERT_EQ(lines.size(), 5u) << rows.out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double azimuth = std::stod(lines[i]);
        const double km = std::stod(lines[i].substr(lines[i].find(',') + 1));
        bool found = false;
        for (const geo::site& vertex : ring) {
            const geo::course c = geo::course_between({0, 0}, vertex);
            if (std::fabs(geo::normalized_azimuth(c.azimuth_deg) - azimuth) < 1e-6) {
                EXPECT_NEAR(c.distance_km, km, 0.001) << "azimuth " << azimuth;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no vertex at azimuth " << azimuth;
    }
}

} // namespace

} // namespace cli_maps_tests
