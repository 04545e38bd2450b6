// The stations the core makes and places: a directional station from the rule's own three-tower
// array of 73.150(c) (and its augmentation of 73.152(e)) to the rule's printed figures, and a
// placed station's fields and contours over one ground, one path and a path per azimuth against
// the figures the command line's rows have always written for the same stations (the fixture of
// its outputs: report_groundwave, table_contours_array, table_contours_paths).
#include "station/directional_station.h"
#include "station/placed_station.h"

#include "coverage/path_field.h"
#include "groundwave/groundwave.h"

#include "support/rule_arrays.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace station_tests {

namespace {

using rule_arrays::shown;

// A distance or field as the rows write it, to four figures.
std::string four_figures(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

station::directional_request rule_request()
{
    station::directional_request r;
    r.towers = rule_arrays::three_tower_in_line();
    r.power_kw = rule_arrays::three_tower_power_kw;
    r.rms_mv_m = rule_arrays::three_tower_rms;
    return r;
}

station::directional_station made(station::directional_request r)
{
    station::directional_made m = station::make_directional(std::move(r));
    if (!m.station)
        throw std::runtime_error(m.refusal);
    return std::move(*m.station);
}

coverage::path path_of(const char* text)
{
    const coverage::parsed_path p = coverage::parse_path(text);
    if (!p.path)
        throw std::runtime_error(p.error->message());
    return *p.path;
}

// 73.150(c): a theoretical RMS of 685 mV/m at 5 kW gives k 323.6, Q 22.36 and a standard RMS of
// 719.63; the station files the standard pattern, 28.86 mV/m toward north in the rule's table.
TEST(DirectionalStation, SizedToTheRmsGivenAsTheRulesExample)
{
    const station::directional_station s = made(rule_request());
    EXPECT_EQ(shown(s.k(), 1), "323.6");
    EXPECT_EQ(shown(s.standard.q_at_horizon(), 2), "22.36");
    EXPECT_EQ(shown(s.standard.theoretical().rms(0.0), 2), "685.00");
    EXPECT_EQ(shown(s.standard.rms(0.0), 2), "719.63");
    EXPECT_EQ(shown(s.field(0.0), 2), "28.86");
    EXPECT_EQ(shown(s.field(105.0), 2), "1286.78");
    EXPECT_FALSE(s.augmented);
    // The RMS given is no more than the power allows.
    EXPECT_GT(s.from_power.rms_mv_m, rule_arrays::three_tower_rms);
}

// Without an RMS the station files the largest pattern the power allows: what it radiates and
// what its lumped losses take are the nominal power.
TEST(DirectionalStation, WithoutAnRmsTheLargestPatternThePowerAllows)
{
    station::directional_request r = rule_request();
    r.rms_mv_m.reset();
    const station::directional_station s = made(r);
    EXPECT_NEAR(s.from_power.radiated_w + s.from_power.loss_w, 5000.0, 1e-6);
    EXPECT_NEAR(s.standard.theoretical().rms(0.0), s.from_power.rms_mv_m, 1e-9);
}

// 73.152(e): the rule's three augmentations raise the pattern to 1299.42 at 105 degrees and meet
// each augmented field at its centre; an augmentation below the pattern is refused, naming it.
TEST(DirectionalStation, AugmentedAsTheRulesExampleOrRefused)
{
    station::directional_request r = rule_request();
    r.augmentations = {{110, 40, 1300}, {240, 50, 52}, {250, 10, 130}};
    const station::directional_station s = made(r);
    ASSERT_TRUE(s.augmented);
    EXPECT_EQ(shown(s.field(105.0), 2), "1299.42");
    EXPECT_EQ(shown(s.field(235.0), 2), "39.00");
    EXPECT_NEAR(s.field(110.0), 1300.0, 1e-3);
    // The standard pattern is kept beneath it.
    EXPECT_EQ(shown(s.standard.field(105.0, 0.0), 2), "1286.78");

    r.augmentations = {{105, 20, 1000}}; // the standard pattern is 1286.78 there
    const station::directional_made refused = station::make_directional(r);
    EXPECT_FALSE(refused.station);
    EXPECT_NE(refused.refusal.find("105:20:1000"), std::string::npos) << refused.refusal;
}

// The rule's array at 5 kW, judged as a class B station: its 685 mV/m lies between the class
// minimum and what the power allows, in the horizontal plane, and no RMS is judged above it; the
// RMS the power allows, scaled from the pattern's own at the horizon, is the sizing's.
TEST(DirectionalStation, ItsRmsIsJudgedInTheHorizontalPlaneOnly)
{
    const station::directional_station s = made(rule_request());
    const array::elevation_figures horizon = station::figures_at(s, 0.0);
    EXPECT_EQ(shown(horizon.rms_theoretical, 2), "685.00");
    EXPECT_NEAR(station::rms_from_power(s, horizon), s.from_power.rms_mv_m, 1e-9);
    const std::optional<station::rms_judgement> b =
        station::judge_rms(s, antenna::class_bd, antenna::rule::since_2016, horizon);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->ok);
    EXPECT_LT(b->minimum_mv_m, 685.0);
    EXPECT_FALSE(station::judge_rms(s, antenna::class_bd, antenna::rule::since_2016,
                                    station::figures_at(s, 10.0)));
}

TEST(DirectionalStation, TowersAtFaultAreRefused)
{
    station::directional_request r = rule_request();
    r.towers[1].el = array::typical(0.0);
    const station::directional_made m = station::make_directional(r);
    EXPECT_FALSE(m.station);
    EXPECT_NE(m.refusal.find("tower 2"), std::string::npos) << m.refusal;
}

// The screen's start-up station (305.70 mV/m at 1 km, 1 MHz) over 5 mS/m: the report's 1.532
// mV/m at 36.11 km and its contours of 31.98 km (2 mV/m) and 58.38 km (0.5 mV/m), the same all
// round, one distance at every vertex of its polygon.
TEST(PlacedStation, OneGroundGivesTheReportsFieldAndContours)
{
    const station::placed_station s({1.0, geo::site{40.0, -89.0},
                                     station::station_pattern::of_tower(305.7),
                                     station::one_ground{5.0, 15.0}});
    for (double bearing : {0.0, 123.4, 359.0}) {
        EXPECT_EQ(four_figures(*s.field_toward(bearing, 36.11)), "1.532");
        EXPECT_EQ(four_figures(*s.contour_km(bearing, 2.0)), "31.98");
        EXPECT_EQ(four_figures(*s.contour_km(bearing, 0.5)), "58.38");
    }
    EXPECT_FALSE(s.field_toward(0.0, 6000.0)); // past the model's reach
    const std::optional<geo::contour_polygon> p = s.contour_polygon(2.0, geo::every_degree());
    ASSERT_TRUE(p);
    ASSERT_EQ(p->distances_km().size(), 360u);
    for (double km : p->distances_km())
        EXPECT_EQ(km, p->distances_km().front());
    // Over sea at 540 kHz, 2162 mV/m (50 kW) is still above 1e-15 mV/m at 5000 km: that contour
    // has no distance and no polygon.
    const station::placed_station far(
        {0.54, geo::site{}, station::station_pattern::of_tower(2162.0),
         station::one_ground{groundwave::sea_conductivity_ms_m, groundwave::sea_permittivity}});
    EXPECT_FALSE(far.contour_km(0.0, 1e-15));
    EXPECT_FALSE(far.contour_polygon(1e-15, geo::every_degree()));
    EXPECT_TRUE(far.contour_polygon(1.0, geo::every_degree()));
}

// The rule's array at 1 MHz over 5 mS/m: its contours follow its pattern, 8.439 and 19.72 km
// toward north (28.86 mV/m), 59.34 and 105.3 km toward east (1271.31 mV/m), over one ground and
// over the same ground written as a path.
TEST(PlacedStation, ADirectionalStationsContoursFollowItsPattern)
{
    for (const station::ground_around& ground : {station::ground_around(station::one_ground{5.0, 15.0}),
                                                 station::ground_around(path_of("5"))}) {
        const station::placed_station s({1.0, geo::site{40.0, -89.0},
                                         station::station_pattern::of_array(made(rule_request())),
                                         ground});
        EXPECT_EQ(shown(s.pattern().field_1km(90.0), 2), "1271.31");
        EXPECT_EQ(four_figures(*s.contour_km(0.0, 2.0)), "8.439");
        EXPECT_EQ(four_figures(*s.contour_km(0.0, 0.5)), "19.72");
        EXPECT_EQ(four_figures(*s.contour_km(90.0, 2.0)), "59.34");
        EXPECT_EQ(four_figures(*s.contour_km(90.0, 0.5)), "105.3");
        const std::optional<geo::contour_polygon> p = s.contour_polygon(2.0, {0, 90, 180, 270});
        ASSERT_TRUE(p);
        EXPECT_EQ(four_figures(p->distance_toward(90.0)), "59.34");
        EXPECT_EQ(four_figures(p->distance_toward(0.0)), "8.439");
    }
}

// A paths file's four azimuths, a station of 100 mV/m at 1 MHz: each contour is its own path's
// (41.23, 47.53, 36.15 and 54.46 km for 0.5 mV/m); north is one azimuth, written 0 or 360; a
// bearing with no path listed has no contour to give.
TEST(PlacedStation, APathPerAzimuthGivesEachAzimuthItsOwnContour)
{
    const std::vector<station::azimuth_path> paths = {{0.0, path_of("10:20,5:30,15")},
                                                      {90.0, path_of("15:30,5:30,10")},
                                                      {180.0, path_of("5")},
                                                      {270.0, path_of("sea:40,3")}};
    const station::placed_station s(
        {1.0, geo::site{40.0, -89.0}, station::station_pattern::of_tower(100.0), paths});
    ASSERT_TRUE(s.path_per_azimuth());
    const std::vector<coverage::azimuth_contours> rows =
        s.contours_along({0, 90, 180, 270}, {0.5, 0.025});
    const char* const expected[4][2] = {{"41.23", "183.9"},
                                        {"47.53", "164.6"},
                                        {"36.15", "126.4"},
                                        {"54.46", "127.3"}};
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].field_1km, 100.0);
        EXPECT_EQ(four_figures(*rows[i].contour_km[0]), expected[i][0]) << rows[i].azimuth_deg;
        EXPECT_EQ(four_figures(*rows[i].contour_km[1]), expected[i][1]) << rows[i].azimuth_deg;
    }
    EXPECT_EQ(s.contour_km(360.0, 0.5), s.contour_km(0.0, 0.5));
    EXPECT_THROW(s.contour_km(45.0, 0.5), std::out_of_range);
    const std::optional<geo::contour_polygon> p = s.contour_polygon(0.5, {0, 90, 180, 270});
    ASSERT_TRUE(p);
    EXPECT_EQ(four_figures(p->distance_toward(270.0)), "54.46");
}

// Along each azimuth the row is the pattern's field toward it and that azimuth's own ground's
// contours, in the order the azimuths are given: over one ground the homogeneous contour of the
// pattern's field there, over a mixed path the path's; east, where the rule's array radiates
// most, reaches farther than north over the same ground.
TEST(PlacedStation, ContoursAlongFollowThePatternAzimuthByAzimuth)
{
    const coverage::path five = path_of("5"), mixed = path_of("10:20,5:30,15");
    std::vector<double> azimuths;
    std::vector<station::azimuth_path> paths;
    for (int a = 0; a < 360; a += 15) {
        azimuths.push_back(a);
        paths.push_back({double(a), a < 180 ? five : mixed});
    }
    const station::placed_station s(
        {1.0, std::nullopt, station::station_pattern::of_array(made(rule_request())), paths});
    const std::vector<double> values = {2.0, 0.5};
    const std::vector<coverage::azimuth_contours> rows = s.contours_along(azimuths, values);
    ASSERT_EQ(rows.size(), azimuths.size());
    const groundwave::ground g(1.0, 5.0, 15.0);
    coverage::ground_cache grounds;
    const coverage::path_field along_mixed(mixed, 1.0, grounds);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const coverage::azimuth_contours& row = rows[i];
        EXPECT_EQ(row.azimuth_deg, azimuths[i]);
        EXPECT_EQ(row.field_1km, s.pattern().array()->field(row.azimuth_deg));
        ASSERT_EQ(row.contour_km.size(), 2u);
        for (std::size_t v = 0; v < 2; ++v)
            EXPECT_EQ(row.contour_km[v], row.azimuth_deg < 180.0
                                             ? groundwave::contour_km(g, row.field_1km, values[v])
                                             : along_mixed.contour_km(row.field_1km, values[v]))
                << row.azimuth_deg << ", " << values[v];
    }
    EXPECT_GT(*rows[6].contour_km[1], *rows[0].contour_km[1]);
}

// A station placed without a site gives its fields and distances, but no polygon.
TEST(PlacedStation, APolygonNeedsASite)
{
    const station::placed_station s(
        {1.0, std::nullopt, station::station_pattern::of_tower(100.0), station::one_ground{5.0}});
    EXPECT_TRUE(s.contour_km(0.0, 0.5));
    EXPECT_THROW(s.contour_polygon(0.5, geo::every_degree()), std::logic_error);
}

} // namespace

} // namespace station_tests
