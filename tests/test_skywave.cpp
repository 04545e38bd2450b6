// The skywave of 47 CFR 73.185 and 73.190: the rule's worked example of 73.185(d) carried through
// every step, the rule's sphere against the vector form of the same geometry (the midpoint as the
// normalised sum of the terminals' unit vectors, the geomagnetic latitude as the angle to the
// pole's), the angles of departure at the rule's sample and their limits, and the greatest
// radiation between the angles against a scan of every tenth of a degree.
#include "skywave/departure.h"
#include "skywave/field.h"
#include "skywave/interfering.h"
#include "skywave/radiation.h"
#include "skywave/sphere.h"

#include "array/pattern.h"

#include "support/six_tower_array.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace skywave_tests {

namespace {

constexpr double pi = 3.14159265358979323846;
double rad(double d) { return d * pi / 180.0; }
double deg(double r) { return r * 180.0 / pi; }

// Rounds to the number of decimals the rule prints and compares as text, so a test fails exactly
// when the printed figure would differ. snprintf cuts off at the buffer's size instead of
// overrunning it.
std::string fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The rule's path of 73.185(d).
const geo::site rule_transmitter{40.0, -100.0};
// Degrees, minutes and seconds become decimal degrees, about 44.4347 north and 93.5483 west. West
// longitudes are negative, and the sign covers the whole sum, so minutes and seconds add to the
// westing.
const geo::site rule_receiver{44.0 + 26.0 / 60.0 + 5.0 / 3600.0, -(93.0 + 32.0 / 60.0 + 54.0 / 3600.0)};

// A station radiating the same toward every angle: the rule's example gives its radiation
// between the angles, 260 mV/m.
skywave::radiation constant(double mv_m)
{
    // The field is captured by value because the function object outlives this call. Both
    // arguments, azimuth and elevation, are ignored.
    return [mv_m](double, double) { return mv_m; };
}

TEST(SkywaveRuleExample, TheRulesNumbersComeOut)
{
    const skywave::sky_point p = skywave::skywave_at(constant(260.0), rule_transmitter, rule_receiver);
    EXPECT_EQ(fixed(p.path.distance_km, 0), "724");
    EXPECT_EQ(fixed(p.angles.curve2_deg, 1), "9.6");
    EXPECT_EQ(fixed(p.angles.curve3_deg, 1), "16.6");
    EXPECT_EQ(fixed(p.geomagnetic_latitude_deg, 1), "52.1");
    // Delta is 0.2 times the latitude less 2 in this range, so 52.1 gives 8.42. The latitude in
    // the sky point has already been carried to a tenth, unlike the one path_between returns.
    EXPECT_EQ(fixed(skywave::delta_db(p.geomagnetic_latitude_deg), 2), "8.42");
    EXPECT_EQ(fixed(p.fc10_dbu - p.fc50_dbu, 2), "8.42");
    EXPECT_EQ(fixed(p.skywave_10_mv_m, 4), "0.1616");
    // Twenty is the ratio for stations on the same frequency: 20 * 0.1616 = 3.232 mV/m.
    EXPECT_EQ(fixed(p.skywave_10_mv_m * 20.0, 3), "3.232");
    // The rule prints the 50 % field as 0.06217 mV/m, but its own 10 % field less its Delta is
    // 0.1616 / 10^(8.42/20) = 0.0613, and no latitude or distance of this path gives 0.06217
    // beside a 10 % field of 0.1616: the printed figure is the rule's slip.
    EXPECT_EQ(fixed(p.skywave_50_mv_m, 4), "0.0613");
    EXPECT_EQ(fixed(0.1616 / std::pow(10.0, 8.42 / 20.0), 4), "0.0613");
}

TEST(SkywaveRuleExample, UnroundedLatitudeIsWhyTheRuleCarriesATenth)
{
    // The path's midpoint lies at 52.133 degrees, whose Delta would be 8.43 dB: the rule's
    // 8.42 is the latitude carried to 0.1 degree.
    const skywave::sky_path path = skywave::path_between(rule_transmitter, rule_receiver);
    EXPECT_NEAR(path.geomagnetic_latitude_deg, 52.133, 0.001);
    EXPECT_EQ(fixed(skywave::delta_db(path.geomagnetic_latitude_deg), 2), "8.43");
}

// Delta is 6 dB up to 40 degrees, 10 dB from 60, and a straight line between them. The sign of the
// latitude does not count: -50 gives 0.2 * 50 - 2 = 8. The values at 40 and 60 check that the
// pieces meet without a step.
TEST(SkywaveFormulas, DeltaIsContinuousAndFlatOutside)
{
    EXPECT_DOUBLE_EQ(skywave::delta_db(0.0), 6.0);
    EXPECT_DOUBLE_EQ(skywave::delta_db(39.999), 6.0);
    EXPECT_DOUBLE_EQ(skywave::delta_db(40.0), 6.0);
    EXPECT_DOUBLE_EQ(skywave::delta_db(-50.0), 8.0);
    EXPECT_DOUBLE_EQ(skywave::delta_db(60.0), 10.0);
    EXPECT_DOUBLE_EQ(skywave::delta_db(75.0), 10.0);
}

// Latitudes of 72 and -72 both give the field of 60, so the sign is dropped before the limit is
// applied. The comparison with 59 checks that the latitude still counts just below the limit.
TEST(SkywaveFormulas, LatitudeBeyondSixtyIsSixty)
{
    EXPECT_DOUBLE_EQ(skywave::fc50_dbu(1000.0, 72.0), skywave::fc50_dbu(1000.0, 60.0));
    EXPECT_DOUBLE_EQ(skywave::fc50_dbu(1000.0, -72.0), skywave::fc50_dbu(1000.0, 60.0));
    EXPECT_GT(skywave::fc50_dbu(1000.0, 59.0), skywave::fc50_dbu(1000.0, 60.0));
}

TEST(SkywaveFormulas, FieldFallsWithDistanceAndLatitude)
{
    // fc50_dbu takes the slant distance, so ground distances go through slant_km first. At 50 km
    // the slant is already sqrt(40000 + 2500), about 206 km, so the field changes slowly near the
    // station but must still fall at every step.
    double last = skywave::fc50_dbu(skywave::slant_km(50.0), 45.0);
    for (double d = 100.0; d <= 4000.0; d += 50.0) {
        const double fc = skywave::fc50_dbu(skywave::slant_km(d), 45.0);
        EXPECT_LT(fc, last) << d;
        last = fc;
    }
    EXPECT_GT(skywave::fc50_dbu(800.0, 30.0), skywave::fc50_dbu(800.0, 50.0));
}

TEST(SkywaveFormulas, HundredMillivoltsAtOneKilometreIsTheCharacteristic)
{
    // 40 dBu is 100 uV/m: for the characteristic 100 mV/m at 1 km, 0.1 mV/m.
    EXPECT_DOUBLE_EQ(skywave::skywave_mv_m(40.0, 100.0), 0.1);
    // The field scales with the radiation: 0.1 mV/m * 260 / 100 = 0.26.
    EXPECT_NEAR(skywave::skywave_mv_m(40.0, 260.0), 0.26, 1e-15);
}

// The vector form of the same geometry: a site as a unit vector.
std::array<double, 3> unit(geo::site s)
{
    return {std::cos(rad(s.lat_deg)) * std::cos(rad(s.lon_deg)),
            std::cos(rad(s.lat_deg)) * std::sin(rad(s.lon_deg)), std::sin(rad(s.lat_deg))};
}

struct PathCase {
    const char* name;
    geo::site a, b;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class SkywaveSphere : public ::testing::TestWithParam<PathCase> {};

// The sum of two unit vectors bisects the angle between them, so it points at the midpoint. It
// vanishes for opposite ends of the earth, so no such pair may be added to the cases.
TEST_P(SkywaveSphere, MidpointIsTheNormalisedSumOfTheTerminals)
{
    const PathCase& c = GetParam();
    const std::array<double, 3> u = unit(c.a), v = unit(c.b);
    std::array<double, 3> m{u[0] + v[0], u[1] + v[1], u[2] + v[2]};
    const double norm = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    // The latitude needs the sum scaled to length one, while atan2 uses only the ratio of its
    // arguments and needs no scaling.
    const double lat = deg(std::asin(m[2] / norm)), lon = deg(std::atan2(m[1], m[0]));
    const geo::site got = skywave::great_circle_midpoint(c.a, c.b);
    EXPECT_NEAR(got.lat_deg, lat, 1e-9);
    // Longitudes that differ by a whole turn are the same place, so the difference is reduced by
    // 360 first: 179.9 and -180.1 compare as equal. The bounds that follow then pin down which
    // form is returned.
    EXPECT_NEAR(std::remainder(got.lon_deg - lon, 360.0), 0.0, 1e-9);
    EXPECT_GE(got.lon_deg, -180.0);
    EXPECT_LE(got.lon_deg, 180.0);
    const skywave::sky_path p = skywave::path_between(c.a, c.b);
    EXPECT_NEAR(p.midpoint.lat_deg, lat, 1e-9);
}

TEST_P(SkywaveSphere, ArcIsTheAngleBetweenTheTerminals)
{
    const PathCase& c = GetParam();
    const std::array<double, 3> u = unit(c.a), v = unit(c.b);
    const std::array<double, 3> x{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                  u[0] * v[1] - u[1] * v[0]};
    // The sine comes from the cross product's length and the cosine from the dot product. atan2 of
    // the two keeps its precision for tiny arcs such as the 0.001 degree case, where an arccosine
    // near 1 would lose most of its digits.
    const double arc = deg(std::atan2(std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]),
                                      u[0] * v[0] + u[1] * v[1] + u[2] * v[2]));
    const skywave::sky_path p = skywave::path_between(c.a, c.b);
    EXPECT_NEAR(p.arc_deg, arc, 1e-7);
    // One degree of arc counts as 111.18 km. The slant adds a fixed leg of 200 km at right angles,
    // so 724 km on the ground is about 751 km of slant.
    EXPECT_NEAR(p.distance_km, 111.18 * arc, 1e-5);
    EXPECT_NEAR(p.slant_km, std::sqrt(40000.0 + p.distance_km * p.distance_km), 1e-9);
}

TEST_P(SkywaveSphere, GeomagneticLatitudeIsTheAngleFromThePolesEquator)
{
    const PathCase& c = GetParam();
    const geo::site m = skywave::great_circle_midpoint(c.a, c.b);
    const std::array<double, 3> u = unit(m), pole = unit({78.5, -69.0});
    // The dot product with the pole's vector is the cosine of the angle to the pole, hence the
    // sine of the latitude measured from that pole's equator. The pole is taken at 78.5 north, 69
    // west.
    const double expected = deg(std::asin(u[0] * pole[0] + u[1] * pole[1] + u[2] * pole[2]));
    EXPECT_NEAR(skywave::geomagnetic_latitude_deg(m), expected, 1e-9);
}

// A round trip: the azimuth and distance found from a to b are walked from a and must end at b. An
// error in the azimuth's quadrant or in the kilometres per degree would miss it.
TEST_P(SkywaveSphere, GoingTheArcAlongTheAzimuthReachesTheOtherEnd)
{
    const PathCase& c = GetParam();
    const skywave::sky_path p = skywave::path_between(c.a, c.b);
    const geo::site end = skywave::along_great_circle(c.a, p.azimuth_deg, p.distance_km);
    EXPECT_NEAR(end.lat_deg, c.b.lat_deg, 1e-7);
    EXPECT_NEAR(std::remainder(end.lon_deg - c.b.lon_deg, 360.0), 0.0, 1e-7);
    EXPECT_GE(p.azimuth_deg, 0.0);
    EXPECT_LT(p.azimuth_deg, 360.0);
}

// The cases cover eastward and westward paths, due north and due south, both hemispheres, the jump
// in longitude at 180 degrees and a very short arc. The names become test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, SkywaveSphere,
    ::testing::Values(PathCase{"rule_example", rule_transmitter, rule_receiver},
                      PathCase{"west_to_east", {35.0, -97.0}, {38.9, -77.0}},
                      PathCase{"east_to_west", {38.9, -77.0}, {34.05, -118.24}},
                      PathCase{"along_a_meridian", {30.0, -90.0}, {45.0, -90.0}},
                      PathCase{"southward", {45.0, -90.0}, {30.0, -90.0}},
                      PathCase{"across_the_antimeridian", {52.0, 175.0}, {61.2, -149.9}},
                      PathCase{"across_the_equator", {18.4, -66.1}, {-12.0, -77.0}},
                      PathCase{"short", {40.0, -100.0}, {40.001, -100.0}},
                      PathCase{"along_a_parallel", {45.0, -120.0}, {45.0, -70.0}}),
    [](const ::testing::TestParamInfo<PathCase>& i) { return std::string(i.param.name); });

TEST(SkywaveAngles, TheRulesSampleComesOut)
{
    const skywave::departure_angles a = skywave::angles_of_departure(724.0);
    EXPECT_EQ(fixed(a.curve2_deg, 1), "9.6");
    EXPECT_EQ(fixed(a.curve3_deg, 1), "16.6");
    EXPECT_GT(a.curve1_deg, a.curve2_deg);
    EXPECT_LT(a.curve1_deg, a.curve3_deg);
}

// At distance 0 the ray goes straight up, at 90 degrees. Neighbouring distances can round to the
// same tenth, so the angles are only required not to rise. Curve 1 has to stay between curves 2
// and 3 throughout.
TEST(SkywaveAngles, CarriedToATenthAndFallingWithDistance)
{
    skywave::departure_angles last = skywave::angles_of_departure(0.0);
    EXPECT_DOUBLE_EQ(last.curve1_deg, 90.0);
    EXPECT_DOUBLE_EQ(last.curve3_deg, 90.0);
    for (double d = 10.0; d <= 4000.0; d += 10.0) {
        const skywave::departure_angles a = skywave::angles_of_departure(d);
        for (double v : {a.curve1_deg, a.curve2_deg, a.curve3_deg}) {
            EXPECT_DOUBLE_EQ(v * 10.0, std::round(v * 10.0)) << d;
            EXPECT_GE(v, 0.0) << d;
        }
        EXPECT_LE(a.curve1_deg, last.curve1_deg) << d;
        EXPECT_LE(a.curve2_deg, last.curve2_deg) << d;
        EXPECT_LE(a.curve3_deg, last.curve3_deg) << d;
        EXPECT_LE(a.curve2_deg, a.curve1_deg) << d;
        EXPECT_LE(a.curve1_deg, a.curve3_deg) << d;
        last = a;
    }
}

TEST(SkywaveAngles, NoneBeyondTheReflectionsHorizon)
{
    // Curve 2's reflection, 0.679 / 0.00938 = 72.4 km up, is below the horizon past 2 R
    // arccos(R / (R + h)) = 1912 km; curve 3's, 120.2 km up, past 2455 km.
    const double h2 = 0.679 / 0.00938, h3 = 0.679 / 0.00565;
    // A ray that leaves along the horizon meets height h at an angle arccos(R / (R + h)) from the
    // transmitter, seen from the earth's centre. The path covers that angle twice, up and down.
    // Ten kilometres further the true angle would be negative, and 0 is expected instead.
    const double reach2 = 2.0 * 6370.0 * std::acos(6370.0 / (6370.0 + h2));
    const double reach3 = 2.0 * 6370.0 * std::acos(6370.0 / (6370.0 + h3));
    EXPECT_NEAR(reach2, 1912.0, 1.0);
    EXPECT_NEAR(reach3, 2455.5, 1.0);
    EXPECT_DOUBLE_EQ(skywave::angles_of_departure(reach2 + 10.0).curve2_deg, 0.0);
    EXPECT_GT(skywave::angles_of_departure(reach2 + 10.0).curve3_deg, 0.0);
    EXPECT_DOUBLE_EQ(skywave::angles_of_departure(reach3 + 10.0).curve3_deg, 0.0);
}

TEST(SkywaveRadiation, TowerIsItsFieldTimesItsVerticalCharacteristic)
{
    // A quarter-wave tower's f(theta) = cos(90 sin theta) / cos theta.
    const skywave::radiation r = skywave::tower_radiation(300.0, array::typical(90.0));
    for (double e : {0.0, 9.6, 16.6, 45.0}) {
        const double f = std::cos(rad(90.0 * std::sin(rad(e)))) / std::cos(rad(e));
        EXPECT_NEAR(r(123.0, e), 300.0 * f, 1e-9) << e;
    }
    // It falls with elevation: the greatest between the angles is at the lower.
    EXPECT_DOUBLE_EQ(skywave::greatest_between(r, 0.0, 9.6, 16.6), r(0.0, 9.6));
    // The two angles may come in either order: with the bounds swapped, the result is still the
    // value at 9.6.
    EXPECT_DOUBLE_EQ(skywave::greatest_between(r, 0.0, 16.6, 9.6), r(0.0, 9.6));
}

TEST(SkywaveRadiation, GreatestBetweenTheAnglesIsTheScansOfEveryTenth)
{
    const array::standard_pattern pattern = six_tower_array::standard(400.0);
    const skywave::radiation r = skywave::pattern_radiation(pattern);
    const double ranges[][2] = {{9.6, 16.6}, {0.0, 4.3}, {2.0, 30.0}, {25.5, 61.2}, {12.0, 12.0}};
    for (double az = 0.0; az < 360.0; az += 7.5)
        for (const auto& range : ranges) {
            double scanned = 0.0;
            // Whole tenths are counted as integers, so no error builds up over the steps and the
            // upper end is always reached. lround is needed because a product such as 9.6 * 10 may
            // not be exact. The range 12.0 to 12.0 scans a single angle.
            for (long t = std::lround(range[0] * 10); t <= std::lround(range[1] * 10); ++t)
                scanned = std::max(scanned, pattern.field(az, t / 10.0));
            EXPECT_DOUBLE_EQ(skywave::greatest_between(r, az, range[0], range[1]), scanned)
                << az << " " << range[0] << " to " << range[1];
        }
}

// The angles are given in the order of curves 1, 2 and 3. The 50 % field takes curve 1's 12
// degrees. The 10 % field takes the greatest radiation between 8 and 20, which lies at 8 because
// this tower's field falls with elevation. Azimuth 0 serves in the check since a single tower
// radiates alike all round.
TEST(SkywaveRadiation, GivenAnglesStandInForTheComputed)
{
    const skywave::radiation r = skywave::tower_radiation(300.0, array::typical(90.0));
    const skywave::sky_point p = skywave::skywave_at(r, rule_transmitter, rule_receiver,
                                                     skywave::departure_angles{12.0, 8.0, 20.0});
    EXPECT_DOUBLE_EQ(p.radiation_50_mv_m, r(0.0, 12.0));
    EXPECT_DOUBLE_EQ(p.radiation_10_mv_m, r(0.0, 8.0));
}

// The shorter functions must agree with the full sky point. skywave_50_along is given the azimuth
// and distance of the path in place of the receiver's site.
TEST(SkywaveRadiation, TenPercentAloneIsThePointsTenPercent)
{
    const skywave::radiation r = skywave::pattern_radiation(six_tower_array::standard(400.0));
    for (geo::site to : {rule_receiver, geo::site{30.0, -90.0}, geo::site{47.0, -122.0}}) {
        const skywave::sky_point p = skywave::skywave_at(r, rule_transmitter, to);
        EXPECT_DOUBLE_EQ(skywave::skywave_10_mv_m(r, rule_transmitter, to), p.skywave_10_mv_m);
        EXPECT_DOUBLE_EQ(skywave::skywave_50_along(r, rule_transmitter, p.path.azimuth_deg,
                                                   p.path.distance_km),
                         p.skywave_50_mv_m);
    }
}

} // namespace

} // namespace skywave_tests
