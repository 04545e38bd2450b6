// The daytime allocation check: the table of contour pairs by separation and class, made from the
// protected contours and protection ratios, the rule's example of two stations 10 kHz apart that
// clear each other, a co-channel pair that plainly overlaps (its area against the lens of two
// circles), and a directional contour that reaches past the other's off the line between the
// sites.
#include "allocation/daytime.h"
#include "geo/geodesic.h"
#include "groundwave/groundwave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace allocation_tests {

namespace {

using allocation::contour_pair;

constexpr double pi = 3.14159265358979323846;

// The pairs of 73.37(a) follow from the protection the rules give a station by day (47 CFR
// 73.182): its protected contour, 0.1 mV/m for class A and 0.5 mV/m for the other classes, must
// not be reached by another station's contour of that field over the protection ratio, 20 (26 dB)
// on the same channel and 2 (6 dB) 10 kHz away. The expectations are made from those two facts,
// both ways round where the proposed station is protected too; 20 and 30 kHz apart the rule
// names the 5 and 25 mV/m contours of both.
constexpr double class_a_protected = 0.1, other_protected = 0.5; // mV/m
constexpr double co_channel_ratio = 20.0, first_adjacent_ratio = 2.0;

// The pair that keeps a protected contour clear of the interfering one, as the table writes it:
// the proposed station's contour first.
contour_pair protecting(double protected_mv_m, double ratio, bool proposed_protected)
{
    const double interfering = protected_mv_m / ratio;
    return proposed_protected ? contour_pair{protected_mv_m, interfering}
                              : contour_pair{interfering, protected_mv_m};
}

struct pairs_case {
    const char* name;
    int separation_khz;
    antenna::station_class other;
    std::vector<contour_pair> expected;
};

// The proposed station (class B, C or D) is protected at its 0.5 mV/m contour from a co-channel
// station of any class, and from a first-adjacent one.
const contour_pair proposed_co_channel = protecting(other_protected, co_channel_ratio, true);
const contour_pair other_first_adjacent = protecting(other_protected, first_adjacent_ratio, false);
const contour_pair proposed_first_adjacent = protecting(other_protected, first_adjacent_ratio, true);

const pairs_case table_cases[] = {
    {"co_channel_class_a", 0, antenna::class_a,
     {protecting(class_a_protected, co_channel_ratio, false), proposed_co_channel}},
    {"co_channel_class_bd", 0, antenna::class_bd,
     {protecting(other_protected, co_channel_ratio, false), proposed_co_channel}},
    {"co_channel_class_c", 0, antenna::class_c,
     {protecting(other_protected, co_channel_ratio, false), proposed_co_channel}},
    {"first_adjacent", 10, antenna::class_a, {other_first_adjacent, proposed_first_adjacent}},
    {"first_adjacent_below", -10, antenna::class_c, {other_first_adjacent, proposed_first_adjacent}},
    {"second_adjacent", 20, antenna::class_bd, {{5.0, 5.0}}},
    {"third_adjacent", 30, antenna::class_a, {{25.0, 25.0}}},
    {"beyond_30_khz", 40, antenna::class_bd, {}},
    {"between_the_steps", 15, antenna::class_bd, {}},
};

class DaytimeTable : public testing::TestWithParam<pairs_case> {};

TEST_P(DaytimeTable, NamesThePairs)
{
    const pairs_case& c = GetParam();
    const std::vector<contour_pair> got = allocation::pairs(c.separation_khz, c.other);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].proposed_mv_m, c.expected[i].proposed_mv_m) << "pair " << i;
        EXPECT_DOUBLE_EQ(got[i].other_mv_m, c.expected[i].other_mv_m) << "pair " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Allocation, DaytimeTable, testing::ValuesIn(table_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Allocation, SeparationToTheNearestKilohertz)
{
    EXPECT_EQ(allocation::separation_khz(0.99, 1.0), 10); // 0.0099999... MHz apart in doubles
    EXPECT_EQ(allocation::separation_khz(1.6, 1.57), 30);
    EXPECT_EQ(allocation::separation_khz(0.54, 0.54), 0);
}

// A non-directional station's contour of value mV/m over one ground, as a 1-degree polygon.
geo::contour_polygon round_contour(geo::site at, double freq_mhz, double power_kw, double value_mv_m,
                                   double conductivity_ms_m)
{
    const groundwave::ground g(freq_mhz, conductivity_ms_m, groundwave::land_permittivity);
    const auto km = groundwave::contour_km(g, 282.0 * std::sqrt(power_kw), value_mv_m);
    EXPECT_TRUE(km) << value_mv_m << " mV/m";
    return geo::contour_polygon(at, geo::every_degree(), km.value_or(1.0));
}

// The rule's example of 73.183(c): 990 kHz at 5 kW and 1000 kHz at 1 kW, both non-directional
// with 282 mV/m at 1 km for 1 kW, 260 km apart over 6 mS/m. The 1 kW station's 0.5 mV/m contour
// lies at 62.5 km, and neither pair of the 10 kHz row overlaps.
TEST(Allocation, TheRulesExampleClears)
{
    const geo::site proposed_site{38.0, -92.0};
    const geo::site other_site = geo::destination(proposed_site, 57.0, 260.0);
    const std::vector<contour_pair> rows =
        allocation::pairs(allocation::separation_khz(0.99, 1.0), antenna::class_bd);
    ASSERT_EQ(rows.size(), 2u);
    for (const contour_pair& row : rows) {
        const geo::contour_polygon proposed =
            round_contour(proposed_site, 0.99, 5.0, row.proposed_mv_m, 6.0);
        const geo::contour_polygon other = round_contour(other_site, 1.0, 1.0, row.other_mv_m, 6.0);
        const allocation::pair_judgement j = allocation::judge(proposed, other);
        EXPECT_NEAR(j.distance_km, 260.0, 1e-6);
        EXPECT_NEAR(j.proposed_contour_km, proposed.distances_km()[0], 1e-9);
        EXPECT_NEAR(j.other_contour_km, other.distances_km()[0], 1e-9);
        if (row.other_mv_m == 0.5) {
            EXPECT_NEAR(j.other_contour_km, 62.5, 0.3);
        }
        EXPECT_GT(j.margin_km, 50.0) << row.proposed_mv_m << "/" << row.other_mv_m;
        EXPECT_NEAR(j.margin_km, j.distance_km - j.proposed_contour_km - j.other_contour_km, 1e-9);
        EXPECT_FALSE(j.overlap);
        EXPECT_EQ(j.overlap_km2, 0.0);
    }
}

// The area two circles of radii r1 and r2, d apart, share (d between |r1 - r2| and r1 + r2).
double lens_km2(double r1, double r2, double d)
{
    const double a1 = std::acos((d * d + r1 * r1 - r2 * r2) / (2.0 * d * r1));
    const double a2 = std::acos((d * d + r2 * r2 - r1 * r1) / (2.0 * d * r2));
    return r1 * r1 * a1 + r2 * r2 * a2 -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

// Two class B stations on 1000 kHz, 1 kW each, 240 km apart over 6 mS/m: the proposed 0.500
// mV/m contour reaches well into the other's 0.025 mV/m contour. Their margin is negative by
// as much as the contours pass each other, and the shared area is the circles' lens.
TEST(Allocation, ACoChannelPairOverlapsByItsLens)
{
    const geo::site proposed_site{41.5, -88.0};
    const geo::site other_site = geo::destination(proposed_site, 200.0, 240.0);
    const geo::contour_polygon proposed = round_contour(proposed_site, 1.0, 1.0, 0.500, 6.0);
    const geo::contour_polygon other = round_contour(other_site, 1.0, 1.0, 0.025, 6.0);
    const allocation::pair_judgement j = allocation::judge(proposed, other);
    const double r1 = proposed.distances_km()[0], r2 = other.distances_km()[0];
    ASSERT_LT(240.0, r1 + r2);
    ASSERT_GT(240.0, r2 - r1); // the proposed contour is not inside the other's
    EXPECT_TRUE(j.overlap);
    EXPECT_NEAR(j.margin_km, 240.0 - r1 - r2, 1e-6);
    EXPECT_LT(j.margin_km, 0.0);
    EXPECT_NEAR(j.overlap_km2, lens_km2(r1, r2, 240.0), 3e-3 * lens_km2(r1, r2, 240.0));
    EXPECT_LT(j.overlap_km2, pi * r1 * r1);
}

// A directional contour pulled in toward the other site but with lobes 15 degrees either side,
// one of which reaches into the other's: on the line between the sites there is room to spare,
// yet the polygons overlap.
TEST(Allocation, ADirectionalContourOverlapsOffTheLine)
{
    const geo::site proposed_site{33.0, -97.0};
    const geo::site other_site = geo::destination(proposed_site, 90.0, 200.0);
    std::vector<double> distances;
    for (double az : geo::every_degree()) {
        const double off = std::fabs(az - 90.0);
        distances.push_back(off < 8.0 ? 50.0 : off <= 25.0 ? 190.0 : 40.0);
    }
    const geo::contour_polygon proposed(proposed_site, geo::every_degree(), distances);
    // The other station reaches 60 km west and north-west, toward the proposed one, 30 km
    // elsewhere: its distance is taken along its own azimuth toward the proposed site.
    std::vector<double> other_distances;
    for (double az : geo::every_degree())
        other_distances.push_back(az >= 250.0 || az <= 10.0 ? 60.0 : 30.0);
    const geo::contour_polygon other(other_site, geo::every_degree(), other_distances);
    const allocation::pair_judgement j = allocation::judge(proposed, other);
    EXPECT_NEAR(j.proposed_contour_km, 50.0, 1e-6);
    EXPECT_NEAR(j.other_contour_km, 60.0, 1e-6);
    EXPECT_NEAR(j.margin_km, 90.0, 1e-3);
    EXPECT_TRUE(j.overlap);
    EXPECT_GT(j.overlap_km2, 100.0);
}

} // namespace

} // namespace allocation_tests
