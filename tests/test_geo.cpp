// Sites as engineers write them, the geodesics between them against the ellipsoid's known
// lengths, contour polygons against the geodesic, and the overlap of two contours against the
// area of two circles' lens.
#include "geo/geodesic.h"
#include "geo/overlap.h"
#include "geo/polygon.h"
#include "geo/site.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace geo_tests {

namespace {

constexpr double pi = 3.14159265358979323846;

struct site_case {
    const char* name;
    const char* text;
    double lat, lon;
};

// 34-03-07.92N is 34 + 3/60 + 7.92/3600 degrees.
constexpr double la_lat = 34.0 + 3.0 / 60.0 + 7.92 / 3600.0;
constexpr double la_lon = -(118.0 + 14.0 / 60.0 + 37.32 / 3600.0);

const site_case good_sites[] = {
    {"decimal_degrees", "34.0522,-118.2437", 34.0522, -118.2437},
    {"decimal_with_spaces_and_plus", " +34.0522 , -118.2437 ", 34.0522, -118.2437},
    {"dms_hyphens", "34-03-07.92N,118-14-37.32W", la_lat, la_lon},
    {"dms_spaces", "34 03 07.92 N, 118 14 37.32 W", la_lat, la_lon},
    {"dms_hemisphere_first", "N34-03-07.92,W118-14-37.32", la_lat, la_lon},
    {"dms_lower_case", "34-03-07.92n,118-14-37.32w", la_lat, la_lon},
    {"dms_marks",
     "34\xc2\xb0"
     "03'07.92\"N,118\xc2\xb0"
     "14'37.32\"W",
     la_lat, la_lon},
    {"degrees_and_minutes", "34-30.5S,151-12E", -(34.0 + 30.5 / 60.0), 151.2},
    {"degrees_with_hemisphere", "45.5N,0.25W", 45.5, -0.25},
    {"south_zero_is_zero", "0-00-00S,0W", 0.0, 0.0},
    {"limits", "-90,180", -90.0, 180.0},
    {"dms_at_limits", "90-00-00N,180-00-00W", 90.0, -180.0},
};

class GoodSite : public testing::TestWithParam<site_case> {};

TEST_P(GoodSite, ReadsAsItsDegrees)
{
    const site_case& c = GetParam();
    const geo::site_reading r = geo::read_site(c.text);
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_NEAR(r.value->lat_deg, c.lat, 1e-12);
    EXPECT_NEAR(r.value->lon_deg, c.lon, 1e-12);
    EXPECT_FALSE(std::signbit(r.value->lat_deg) && r.value->lat_deg == 0.0) << "a -0 latitude";
    EXPECT_TRUE(r.error.empty());
}

INSTANTIATE_TEST_SUITE_P(Site, GoodSite, testing::ValuesIn(good_sites),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct bad_site_case {
    const char* name;
    std::string text;
    const char* said; // a piece of the reason
};

const bad_site_case bad_sites[] = {
    {"latitude_beyond_90", "90.5,-118", "the latitude '90.5' is beyond 90 degrees"},
    {"dms_latitude_beyond_90", "90-00-01N,118W", "the latitude '90-00-01N' is beyond 90 degrees"},
    {"longitude_beyond_180", "34,-180.01", "the longitude '-180.01' is beyond 180 degrees"},
    {"dms_longitude_beyond_180", "34N,180-00-00.01E", "the longitude '180-00-00.01E' is beyond 180"},
    {"sixty_minutes", "34-60-00N,118W",
     "60 minutes in the latitude '34-60-00N': minutes are less than 60"},
    {"sixty_seconds", "34N,118-14-60.0W", "60.0 seconds in the longitude '118-14-60.0W'"},
    {"missing_longitude", "34.05,", "the longitude is missing"},
    {"missing_latitude", " ,-118.2", "the latitude is missing"},
    {"no_comma", "34.05", "the longitude is missing"},
    {"empty", "", "no site"},
    {"decimal_commas", "34,05,-118,24", "more than one comma"},
    {"halves_swapped", "118-14-37.32W,34-03-07.92N",
     "the latitude '118-14-37.32W' has the hemisphere W"},
    {"sign_beside_hemisphere", "-34N,118W", "not a latitude"},
    {"dms_without_hemisphere", "34-03-07.92,-118.2", "need the hemisphere, N or S"},
    {"spaced_dms_without_hemisphere", "34 03 07,118W", "need the hemisphere, N or S"},
    {"fraction_before_last_part", "34.5-03N,118W", "has a fraction before its last part"},
    {"four_parts", "34-03-07-01N,118W", "not a latitude"},
    {"trailing_hyphen", "34-03-N,118W", "not a latitude"},
    {"two_points", "34..5,118", "not a latitude"},
    {"exponent", "3.4e1,118", "not a latitude"},
    {"not_a_number", "inf,118", "not a latitude"},
    {"digits_beyond_a_double", (std::string(400, '9') + ",1").c_str(), "is beyond 90 degrees"},
};

class BadSite : public testing::TestWithParam<bad_site_case> {};

TEST_P(BadSite, SaysWhy)
{
    const bad_site_case& c = GetParam();
    const geo::site_reading r = geo::read_site(c.text);
    EXPECT_FALSE(r.value);
    EXPECT_NE(r.error.find(c.said), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Site, BadSite, testing::ValuesIn(bad_sites),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The decimal text reads back bit for bit; the DMS text rounds to a hundredth of a second,
// carrying into the minutes and degrees.
TEST(SiteText, ReadsBack)
{
    for (geo::site s :
         {geo::site{la_lat, la_lon}, geo::site{-0.1 / 3.0, 179.99999999}, geo::site{90, -180}}) {
        const geo::site_reading back = geo::read_site(geo::decimal_text(s));
        ASSERT_TRUE(back.value) << geo::decimal_text(s);
        EXPECT_EQ(back.value->lat_deg, s.lat_deg);
        EXPECT_EQ(back.value->lon_deg, s.lon_deg);

        const geo::site_reading dms = geo::read_site(geo::dms_text(s));
        ASSERT_TRUE(dms.value) << geo::dms_text(s);
        EXPECT_NEAR(dms.value->lat_deg, s.lat_deg, 0.005 / 3600.0);
        EXPECT_NEAR(dms.value->lon_deg, s.lon_deg, 0.005 / 3600.0);
    }
    EXPECT_EQ(geo::dms_text({la_lat, la_lon}), "34-03-07.92N,118-14-37.32W");
    EXPECT_EQ(geo::dms_text({-0.1 / 3.0, 179.99999999}), "0-02-00.00S,180-00-00.00E");
    EXPECT_EQ(geo::dms_text({10.0 + 59.0 / 60.0 + 59.996 / 3600.0, -1e-9}), "11-00-00.00N,0-00-00.00E");
}

// The ellipsoid's own lengths: the quarter meridian of WGS 84 and a degree of the equator
// (its semi-major axis, 6378137 m, times pi / 180).
TEST(Geodesic, GivesTheEllipsoidsLengths)
{
    EXPECT_NEAR(geo::course_between({0, 0}, {90, 0}).distance_km, 10001.965729, 1e-6);
    EXPECT_NEAR(geo::course_between({0, 10}, {0, 11}).distance_km, 6378.137 * pi / 180.0, 1e-9);
    const geo::site north = geo::destination({0, 25}, 0.0, 10001.965729);
    EXPECT_NEAR(north.lat_deg, 90.0, 1e-8); // a millimetre
}

// A course and its way back, through the antimeridian: the azimuths point at each other, the
// direct problem from either end reaches the other, and the midpoint is halfway.
TEST(Geodesic, CourseDestinationAndMidpointAgree)
{
    const geo::site a{51.0, 179.5}, b{52.5, -178.0};
    const geo::course c = geo::course_between(a, b);
    const geo::course back = geo::course_between(b, a);
    EXPECT_NEAR(back.distance_km, c.distance_km, 1e-9);
    EXPECT_NEAR(back.azimuth_deg, c.back_azimuth_deg, 1e-9);
    EXPECT_NEAR(c.azimuth_deg, back.back_azimuth_deg, 1e-9);
    const geo::site reached = geo::destination(a, c.azimuth_deg, c.distance_km);
    EXPECT_NEAR(reached.lat_deg, b.lat_deg, 1e-9);
    EXPECT_NEAR(reached.lon_deg, b.lon_deg, 1e-9);
    const geo::site middle = geo::midpoint(a, b);
    EXPECT_NEAR(geo::course_between(a, middle).distance_km, c.distance_km / 2.0, 1e-9);
    EXPECT_NEAR(geo::course_between(middle, b).distance_km, c.distance_km / 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(geo::normalized_azimuth(-90.0), 270.0);
    EXPECT_DOUBLE_EQ(geo::normalized_azimuth(720.0), 0.0);
    EXPECT_EQ(geo::normalized_azimuth(-1e-17), 0.0);
}

// Each vertex lies at its distance and azimuth from the station along the geodesic, to a metre,
// for a contour near the equator, one at high latitude and one across the antimeridian.
TEST(ContourPolygon, VerticesLieOnTheGeodesic)
{
    std::vector<double> distances;
    for (double az : geo::every_degree())
        distances.push_back(60.0 + 40.0 * std::cos(az * pi / 180.0)); // a cardioid's shape
    for (geo::site station : {geo::site{1.5, 36.8}, geo::site{64.8, -147.7}, geo::site{-17.7, 179.9}}) {
        const geo::contour_polygon polygon(station, geo::every_degree(), distances);
        ASSERT_EQ(polygon.vertices().size(), 360u);
        for (std::size_t i = 0; i < 360; i += 7) {
            const geo::course c = geo::course_between(station, polygon.vertices()[i]);
            EXPECT_NEAR(c.distance_km, distances[i], 1e-3) << "azimuth " << i;
            EXPECT_NEAR(geo::normalized_azimuth(c.azimuth_deg + 0.5), double(i) + 0.5, 1e-6);
        }
        EXPECT_DOUBLE_EQ(polygon.farthest_km(), 100.0);
    }
}

// The azimuths are sorted modulo 360 with the first of a repeated one kept, and the distance
// between them is linear in azimuth, round north too.
TEST(ContourPolygon, DistanceBetweenTheAzimuths)
{
    const geo::contour_polygon polygon({40, -75}, {370.0, 90.0, 10.0, -90.0}, {50.0, 20.0, 99.0, 30.0});
    EXPECT_EQ(polygon.azimuths_deg(), (std::vector<double>{10.0, 90.0, 270.0}));
    EXPECT_EQ(polygon.distances_km(), (std::vector<double>{50.0, 20.0, 30.0}));
    EXPECT_DOUBLE_EQ(polygon.distance_toward(50.0), 35.0);
    EXPECT_DOUBLE_EQ(polygon.distance_toward(90.0), 20.0);
    EXPECT_DOUBLE_EQ(polygon.distance_toward(320.0), 40.0); // 270 to 370 through north
    EXPECT_DOUBLE_EQ(polygon.distance_toward(-20.0), 44.0); // 340
    EXPECT_DOUBLE_EQ(polygon.distance_toward(0.0), 48.0);
    const geo::contour_polygon one({40, -75}, {45.0}, 12.0);
    EXPECT_DOUBLE_EQ(one.distance_toward(200.0), 12.0);
}

// The lens of two circles of radius r whose centres are d apart: 2 r^2 acos(d / 2r) -
// (d / 2) sqrt(4 r^2 - d^2). For r of tens of km the ellipsoid's lens is the plane's within
// (r / R)^2; the 1-degree polygons fall short of the circles by 0.005 percent.
double lens_km2(double r, double d)
{
    return 2.0 * r * r * std::acos(d / (2.0 * r)) - d / 2.0 * std::sqrt(4.0 * r * r - d * d);
}

struct lens_case {
    const char* name;
    geo::site a;
    double azimuth_to_b;
    double radius_km, apart_km;
};

const lens_case lenses[] = {
    {"north_south_mid_latitude", {40.0, -90.0}, 0.0, 50.0, 60.0},
    {"east_west_mid_latitude", {40.0, -90.0}, 90.0, 50.0, 60.0},
    {"slanting_sliver", {30.0, -100.0}, 33.0, 80.0, 150.0},
    {"nearly_coincident", {45.0, 10.0}, 200.0, 40.0, 1.0},
    {"across_the_antimeridian", {-16.0, 179.8}, 95.0, 70.0, 100.0},
    {"at_high_latitude", {70.0, -150.0}, 300.0, 60.0, 70.0},
};

class Lens : public testing::TestWithParam<lens_case> {};

TEST_P(Lens, AreaIsTheCirclesLens)
{
    const lens_case& c = GetParam();
    const geo::site b = geo::destination(c.a, c.azimuth_to_b, c.apart_km);
    const geo::contour_polygon pa(c.a, geo::every_degree(), c.radius_km);
    const geo::contour_polygon pb(b, geo::every_degree(), c.radius_km);
    const geo::overlap o = geo::overlap_of(pa, pb);
    EXPECT_TRUE(o.overlaps);
    EXPECT_NEAR(o.area_km2, lens_km2(c.radius_km, c.apart_km), 1e-3 * lens_km2(c.radius_km, c.apart_km));
    const geo::overlap reversed = geo::overlap_of(pb, pa);
    EXPECT_NEAR(reversed.area_km2, o.area_km2, 1e-9 * o.area_km2);
}

INSTANTIATE_TEST_SUITE_P(Overlap, Lens, testing::ValuesIn(lenses),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A contour inside another overlaps it by its whole area; contours a hair apart, or far apart,
// not at all; a polygon of fewer than three vertices has no area to overlap with.
TEST(Overlap, InsideApartAndDegenerate)
{
    const geo::site a{35.0, -97.0};
    const geo::contour_polygon big(a, geo::every_degree(), 200.0);
    const geo::contour_polygon small(geo::destination(a, 45.0, 50.0), geo::every_degree(), 30.0);
    EXPECT_NEAR(geo::overlap_of(big, small).area_km2, pi * 30.0 * 30.0, 1e-3 * pi * 900.0);

    const geo::contour_polygon near_miss(geo::destination(a, 120.0, 400.1), geo::every_degree(), 200.0);
    EXPECT_FALSE(geo::overlap_of(big, near_miss).overlaps);
    EXPECT_EQ(geo::overlap_of(big, near_miss).area_km2, 0.0);
    const geo::contour_polygon far({-35.0, 83.0}, geo::every_degree(), 4000.0);
    EXPECT_FALSE(geo::overlap_of(big, far).overlaps);

    const geo::contour_polygon line(a, {0.0, 180.0}, 100.0);
    EXPECT_FALSE(geo::overlap_of(big, line).overlaps);
}

} // namespace

} // namespace geo_tests
