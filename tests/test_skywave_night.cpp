// The night between stations: the root sum square against the rule's three examples of
// 73.182(k)(8) and against a brute force over every order of the signals, the protection ratios,
// Alaska's outline, a class A station's skywave contour, and a study's judgements in the cases
// whose answer is plain (a proposed station near a class B station enters its limit, one far
// away does not; class D is not protected; a class A station's contour checked).
#include "skywave/interfering.h"
#include "skywave/night.h"
#include "skywave/rss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace skywave_night_tests {

namespace {

std::string fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

TEST(SkywaveRss, TheRulesExamples)
{
    const std::vector<double> existing{1.00, 0.60, 0.59, 0.58};
    // 0.60 is over half of 1.00, and 0.59 over half of sqrt(1.36), which is 0.583. The sum is then
    // 1.7081 with root 1.307, and 0.58 is under half of that.
    const skywave::rss_limit before = skywave::root_sum_square(existing, 0.5);
    EXPECT_EQ(fixed(before.limit_mv_m, 2), "1.31");
    EXPECT_EQ(before.included, (std::vector<std::size_t>{0, 1, 2})); // 0.58 excluded
    // The added signal gets the index after the existing four, so it is number 4. The comparative
    // result is the root of the squares of 1.00, 0.60, 0.59 and 0.68.
    const skywave::rss_limit comparative =
        skywave::root_sum_square_with(existing, 0.68, 0.5, skywave::rss_method::comparative);
    EXPECT_EQ(fixed(comparative.limit_mv_m, 2), "1.47");
    EXPECT_TRUE(skywave::includes(comparative, 4));
    // Here the new signal takes its place in the falling order: 1.00 and 0.68 give 1.209, and 0.60
    // is under half of that, so it and the smaller ones drop out. The limit falls although a
    // signal was added.
    const skywave::rss_limit granted =
        skywave::root_sum_square_with(existing, 0.68, 0.5, skywave::rss_method::standard);
    EXPECT_EQ(fixed(granted.limit_mv_m, 2), "1.21");
    EXPECT_EQ(granted.included, (std::vector<std::size_t>{0, 4}));
}

// A signal is left out only when strictly below the exclusion's share of the running root, so
// exactly half stays in. An empty list and a list of zeros both give 0.
TEST(SkywaveRss, AtTheExclusionIsIncluded)
{
    EXPECT_DOUBLE_EQ(skywave::root_sum_square({1.0, 0.5}, 0.5).limit_mv_m, std::hypot(1.0, 0.5));
    EXPECT_DOUBLE_EQ(skywave::root_sum_square({1.0, 0.4999}, 0.5).limit_mv_m, 1.0);
    EXPECT_DOUBLE_EQ(skywave::root_sum_square({}, 0.5).limit_mv_m, 0.0);
    EXPECT_DOUBLE_EQ(skywave::root_sum_square({0.0, 0.0}, 0.25).limit_mv_m, 0.0);
}

// The rule's procedure on one order of the signals, taken as given.
double in_this_order(const std::vector<double>& s, double exclusion)
{
    double sum = 0.0;
    for (double v : s) {
        if (v < exclusion * std::sqrt(sum))
            break;
        sum += v * v;
    }
    return std::sqrt(sum);
}

TEST(SkywaveRss, BruteForceOverEveryOrder)
{
    // Every order of each list is given to the function; the rule's answer is the procedure on
    // the one order that falls, found among them all.
    const std::vector<std::vector<double>> lists{{1.00, 0.60, 0.59, 0.58},
                                                 {0.3, 0.9, 0.1, 0.45, 0.2},
                                                 {2.0, 2.0, 0.9, 0.5, 0.49, 0.26},
                                                 {0.05, 0.8, 0.39, 0.41, 0.2, 0.21},
                                                 {3.0}};
    for (double exclusion : {0.5, 0.25})
        for (std::vector<double> list : lists) {
            // next_permutation reaches every order only when it starts from the lowest one, so the
            // list is sorted rising first. Equal values are not told apart: the list with 2.0
            // twice has 360 orders, not 720.
            std::sort(list.begin(), list.end());
            double expected = -1.0;
            std::vector<double> order = list;
            do {
                // Read from the back, a falling list rises, so is_sorted on reverse iterators
                // picks out the one falling order. The -1 set before the loop shows whether it was
                // met.
                if (std::is_sorted(order.rbegin(), order.rend()))
                    expected = in_this_order(order, exclusion);
            } while (std::next_permutation(order.begin(), order.end()));
            ASSERT_GE(expected, 0.0);
            order = list;
            do {
                EXPECT_DOUBLE_EQ(skywave::root_sum_square(order, exclusion).limit_mv_m, expected);
            } while (std::next_permutation(order.begin(), order.end()));
        }
}

TEST(SkywaveNight, ProtectionRatios)
{
    // The ratio depends on the size of the separation and not its sign. Separations of 20 and 5
    // kHz have none, which comes back as an empty optional.
    EXPECT_EQ(skywave::protection_ratio(0), 20.0);
    EXPECT_EQ(skywave::protection_ratio(10), 2.0);
    EXPECT_EQ(skywave::protection_ratio(-10), 2.0);
    EXPECT_FALSE(skywave::protection_ratio(20));
    EXPECT_FALSE(skywave::protection_ratio(5));
}

TEST(SkywaveNight, Alaska)
{
    // The site at 173.18 east lies beyond the 180 degree meridian and is inside, while 173.23 east
    // at a higher latitude is outside. A test on longitude alone could not separate them.
    const geo::site inside[] = {{61.22, -149.9},  {58.30, -134.42}, {55.34, -131.65}, {64.84, -147.72},
                                {51.88, -176.64}, {52.93, 173.18},  {63.78, -171.74}, {71.29, -156.79},
                                {64.50, -165.41}, {59.45, -135.31}};
    const geo::site outside[] = {{60.72, -135.06}, {54.31, -130.32}, {49.28, -123.12},
                                 {47.61, -122.33}, {64.06, -139.43}, {68.36, -133.72},
                                 {64.42, 173.23},  {21.31, -157.86}, {40.0, -100.0}};
    for (geo::site s : inside)
        EXPECT_TRUE(skywave::in_alaska(s)) << s.lat_deg << "," << s.lon_deg;
    for (geo::site s : outside)
        EXPECT_FALSE(skywave::in_alaska(s)) << s.lat_deg << "," << s.lon_deg;
}

// The alaska flag is worked out from the site, so the two cannot disagree. Each station is a
// quarter-wave tower, which radiates alike in all azimuths, so only its field at 1 km sets its
// strength.
skywave::night_station station(const char* label, int khz, geo::site site, skywave::night_class c,
                               double field_1km)
{
    skywave::night_station s;
    s.label = label;
    s.freq_khz = khz;
    s.site = site;
    s.station_class = c;
    s.alaska = skywave::in_alaska(site);
    s.night = skywave::tower_radiation(field_1km, array::typical(90.0));
    return s;
}

// A tower radiates little at the steep angles of short paths, so the field can rise with distance
// before it falls. The contour is therefore the farthest distance at which the value is still met,
// and the field there must not be below it.
TEST(SkywaveNight, ContourIsTheLastFallToTheValue)
{
    const skywave::night_station a = station("A", 770, {40.0, -100.0}, skywave::night_class::a, 1360.0);
    for (double az : {0.0, 90.0, 225.0}) {
        const std::optional<double> d = skywave::skywave_contour_km(a.night, a.site, az, 0.5);
        ASSERT_TRUE(d) << az;
        EXPECT_GE(skywave::skywave_50_along(a.night, a.site, az, *d), 0.5);
        // Nowhere beyond it, to the reach, is the field as strong again.
        for (double x = *d + 0.01; x <= skywave::skywave_reach_km; x += x < *d + 5.0 ? 0.01 : 5.0)
            ASSERT_LT(skywave::skywave_50_along(a.night, a.site, az, x), 0.5) << az << " " << x;
    }
    // A value that the station reaches at no distance gives an empty result, not a contour of 0.
    EXPECT_FALSE(skywave::skywave_contour_km(a.night, a.site, 0.0, 100.0));
}

TEST(SkywaveNight, LimitIsTheRootSumSquareOfTheSignalsWithinTenKilohertz)
{
    using skywave::night_class;
    const std::vector<skywave::night_station> list{
        station("same", 1010, {37.0, -95.0}, night_class::b, 600.0),
        station("adjacent", 1020, {33.0, -100.0}, night_class::b, 600.0),
        station("twenty", 1030, {35.5, -97.5}, night_class::b, 600.0),
        station("self", 1010, {35.0, -97.0}, night_class::b, 600.0)};
    // The station under test is itself in the list, so the last argument, its index 3, keeps it
    // from counting as its own interference. The one at 1030 is 20 kHz away and has no ratio,
    // which leaves indexes 0 and 1.
    const skywave::night_limit l = skywave::limit_from(list[3], list, 0.25, 3);
    ASSERT_EQ(l.signals.size(), 2u);
    EXPECT_EQ(l.signals[0].station, 0u);
    EXPECT_EQ(l.signals[1].station, 1u);
    // A signal is the 10 % skywave at the protected site times the ratio for the separation: 20 on
    // the same frequency, 2 at 10 kHz.
    EXPECT_DOUBLE_EQ(l.signals[0].signal_mv_m, 20.0 * l.signals[0].skywave_10_mv_m);
    EXPECT_DOUBLE_EQ(l.signals[1].signal_mv_m, 2.0 * l.signals[1].skywave_10_mv_m);
    EXPECT_DOUBLE_EQ(l.signals[0].skywave_10_mv_m,
                     skywave::skywave_10_mv_m(list[0].night, list[0].site, list[3].site));
    EXPECT_DOUBLE_EQ(
        l.rss.limit_mv_m,
        skywave::root_sum_square({l.signals[0].signal_mv_m, l.signals[1].signal_mv_m}, 0.25).limit_mv_m);
    // night_limits does the same for every station of the list, each leaving itself out, so entry
    // 3 must agree with the single call.
    const std::vector<skywave::night_limit> all = skywave::night_limits(list, 0.25);
    EXPECT_DOUBLE_EQ(all[3].rss.limit_mv_m, l.rss.limit_mv_m);
    EXPECT_EQ(all[2].signals.size(), 1u); // 1030 kHz hears only 1020
}

TEST(SkywaveNight, StudyJudgesEachStationWithinTenKilohertz)
{
    using skywave::night_class;
    const skywave::night_station proposed = station("new", 1010, {35.0, -97.0}, night_class::b, 600.0);
    const std::vector<skywave::night_station> list{
        station("near B", 1010, {38.5, -94.0}, night_class::b, 300.0),   // 500 km: enters
        station("far B", 1010, {45.0, -70.0}, night_class::b, 300.0),    // 2400 km, behind near B's
        station("D", 1010, {37.0, -92.0}, night_class::d, 300.0),        // not protected
        station("adjacent", 1000, {34.0, -96.0}, night_class::b, 300.0), // 10 kHz
        station("apart", 1040, {35.1, -97.1}, night_class::b, 300.0),    // no row
        station("A", 1010, {45.0, -120.0}, night_class::a, 1360.0)};
    const skywave::night_study s = skywave::study_night(proposed, list);
    // Six stations give five judgements, because the one 30 kHz away gets none. From there on the
    // positions differ from the list's: judgement 4 is station 5, which is why each judgement
    // carries its station's index in other.
    ASSERT_EQ(s.judgements.size(), 5u);
    EXPECT_EQ(s.judgements[0].other, 0u);
    EXPECT_TRUE(s.judgements[0].enters_rss);
    EXPECT_FALSE(s.judgements[0].night_ok);
    EXPECT_GT(s.judgements[0].other_limit_with.limit_mv_m, s.judgements[0].other_limit.rss.limit_mv_m);
    EXPECT_TRUE(s.judgements[2].night_ok); // class D
    // The separation is the other station's frequency less the proposed one's: 1000 - 1010 = -10.
    EXPECT_EQ(s.judgements[3].separation_khz, -10);
    EXPECT_DOUBLE_EQ(s.judgements[3].interference_mv_m, 2.0 * s.judgements[3].skywave_10_mv_m);
    const skywave::night_judgement& a = s.judgements[4];
    ASSERT_TRUE(a.class_a);
    EXPECT_DOUBLE_EQ(a.class_a->permissible_uv_m, 25.0);
    ASSERT_TRUE(a.class_a->contour_toward_km);
    EXPECT_GT(a.class_a->greatest_uv_m, 0.0);
    // The verdict is compared with the figures it rests on, not with a fixed answer, so the test
    // checks that the two agree whichever way they fall.
    EXPECT_EQ(a.night_ok, a.class_a->greatest_uv_m <= 25.0);
    // The proposed station's own limit, 50 % exclusion, from the four within 10 kHz.
    EXPECT_EQ(s.own.signals.size(), 5u);
    EXPECT_EQ(s.own_ok, s.own.rss.limit_mv_m <= 2.0);
}

// The two values fit the ratio of 20 for the same frequency: 5 uV/m * 20 = 100 uV/m, the 0.1 mV/m
// of the contour. The flag that station sets from the site is what marks this one as Alaskan.
TEST(SkywaveNight, AlaskasClassAIsProtectedToItsOwnValues)
{
    const skywave::night_station a =
        station("KFQD", 750, {61.22, -149.9}, skywave::night_class::a, 1360.0);
    EXPECT_DOUBLE_EQ(skywave::protection_of(a).contour_mv_m, 0.1);
    EXPECT_DOUBLE_EQ(skywave::protection_of(a).permissible_uv_m, 5.0);
}

} // namespace

} // namespace skywave_night_tests
