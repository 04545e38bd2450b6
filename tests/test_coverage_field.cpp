// The field over a mixed path: the rule's worked example of the equivalent distance method
// (47 CFR 73.183(e)) as our curves give it, the limits either method must keep (one ground is
// that ground; a ground split into pieces of itself is unchanged; the field is continuous across
// a boundary), what tells the methods apart (the equivalent distance field never rises,
// Millington's is the same with the path reversed and recovers past a boundary onto sea) and the
// reach of the model. A station's contours round its site are station::placed_station's
// (test_station.cpp).
#include "coverage/path_field.h"
#include "groundwave/groundwave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace coverage_field_tests {

namespace {

using coverage::ground_cache;
using coverage::mixed_path_method;
using coverage::parse_path;
using coverage::path;
using coverage::path_field;

constexpr double runs_on = std::numeric_limits<double>::infinity();
constexpr mixed_path_method methods[] = {mixed_path_method::equivalent_distance,
                                         mixed_path_method::millington};

path path_of(const char* text)
{
    const auto parsed = parse_path(text);
    if (!parsed.path)
        ADD_FAILURE() << text << ": " << parsed.error->message();
    return parsed.path.value_or(coverage::uniform_path(5, 15));
}

double db(double ratio) { return 20.0 * std::log10(ratio); }

// The rule's example: 1000 kHz, 100 mV/m at 1 km, 10 mS/m for 20 km, 5 mS/m for 30 km, then
// 15 mS/m. Each figure printed in the rule beside ours, and the tolerance to which they agree:
// our curves are not the printed ones, but the first five figures agree to three digits.
struct rule_figure {
    const char* name;
    double printed, ours, tolerance;
};

class MixedPathExample : public testing::Test {
protected:
    ground_cache grounds;
    const path example = path_of("10:20,5:30,15");
    const path_field field{example, 1.0, grounds};
};

TEST_F(MixedPathExample, AgreesWithThePrintedFiguresToTheirThirdDigit)
{
    const auto& s = field.stretches();
    ASSERT_EQ(s.size(), 3u);
    ASSERT_TRUE(s[1].equivalent_start_km && s[2].equivalent_start_km);
    const rule_figure figures[] = {
        {"field at 20 km on 10 mS/m, mV/m", 2.84, *field.field(100.0, 20.0), 0.01},
        {"equivalent distance on 5 mS/m, km", 14.92, *s[1].equivalent_start_km, 0.005},
        {"0.5 mV/m contour, km", 41.19, *field.contour_km(100.0, 0.5), 0.05},
        {"field at 50 km, mV/m", 0.304, *field.field(100.0, 50.0), 0.0005},
        {"equivalent distance on 15 mS/m, km", 82.94, *s[2].equivalent_start_km, 0.06},
    };
    for (const rule_figure& f : figures)
        EXPECT_NEAR(f.ours, f.printed, f.tolerance) << f.name;
}

// The rule reads its 0.025 mV/m contour off the printed 15 mS/m curve at 224.4 km, where our
// curve gives 0.0225 mV/m; on our curves the method puts it at 183.95 km, not 191.46.
TEST_F(MixedPathExample, TheFarContourIsWhereOurCurvesPutIt)
{
    const groundwave::ground fifteen(1.0, 15.0, 15.0);
    const double on_fifteen = *groundwave::contour_km(fifteen, 100.0, 0.025);
    EXPECT_NEAR(on_fifteen, 216.84, 0.01);
    const double contour = *field.contour_km(100.0, 0.025);
    EXPECT_NEAR(contour, 183.95, 0.01);
    // The method's own arithmetic: the path's 50 km, then the curve's distance less the
    // equivalent distance the station was moved to.
    EXPECT_NEAR(contour, 50.0 + on_fifteen - *field.stretches()[2].equivalent_start_km, 1e-5);
    EXPECT_NEAR(*field.field(100.0, contour), 0.025, 0.025 * 1e-6);
}

TEST_F(MixedPathExample, ContourFallsOnTheGroundItsFieldCrosses)
{
    const groundwave::ground five(1.0, 5.0, 15.0);
    const double on_five = *groundwave::contour_km(five, 100.0, 0.5);
    EXPECT_NEAR(*field.contour_km(100.0, 0.5),
                20.0 + on_five - *field.stretches()[1].equivalent_start_km, 1e-5);
    // 2 mV/m is reached on the first ground, where the path is that ground.
    const groundwave::ground ten(1.0, 10.0, 15.0);
    EXPECT_NEAR(*field.contour_km(100.0, 5.0), *groundwave::contour_km(ten, 100.0, 5.0), 1e-6);
}

// A path of one ground is that ground, to the bit, by either method.
TEST(PathField, OneGroundIsThatGround)
{
    ground_cache grounds;
    for (mixed_path_method method : methods)
        for (double f : {0.54, 1.7})
            for (double sigma : {0.1, 5.0, 5000.0}) {
                const double eps = sigma == 5000.0 ? 80.0 : 15.0;
                const groundwave::ground g(f, sigma, eps);
                const path_field field(coverage::uniform_path(sigma, eps), f, grounds, method);
                for (double d : {0.1, 1.0, 45.0, 300.0, 5000.0})
                    EXPECT_EQ(field.field(300.0, d), g.field(300.0, d))
                        << f << " MHz, " << sigma << ", " << d;
                for (double v : {1e6, 10.0, 0.5, 0.025, 1e-30})
                    EXPECT_EQ(field.contour_km(300.0, v), groundwave::contour_km(g, 300.0, v)) << v;
            }
}

// A ground split into pieces of itself: each boundary puts the station back where it was.
TEST(PathField, GroundSplitIntoPiecesOfItselfIsUnchanged)
{
    ground_cache grounds;
    const groundwave::ground g(1.0, 5.0, 15.0);
    for (mixed_path_method method : methods) {
        const path_field split(path_of("5:3,5:40,5:100,5"), 1.0, grounds, method);
        for (double d : {2.0, 3.0, 20.0, 43.0, 120.0, 1000.0})
            EXPECT_NEAR(db(*split.field(300.0, d) / g.field(300.0, d)), 0.0, 1e-5) << d;
        EXPECT_NEAR(*split.contour_km(300.0, 0.5), *groundwave::contour_km(g, 300.0, 0.5), 1e-4);
    }
    EXPECT_EQ(grounds.size(), 1u);
}

struct boundary_case {
    const char* name;
    const char* path;
    double freq_mhz;
};

const boundary_case boundary_cases[] = {
    {"rule_example", "10:20,5:30,15", 1.0},
    {"land_to_sea", "2:40,sea", 1.0},
    {"sea_to_poorest_land_near_the_station", "sea:0.1,0.1", 1.7},
    {"coast_and_island", "4:30,sea:80,8:15,sea", 0.54},
};

void PrintTo(const boundary_case& c, std::ostream* os) { *os << c.path; }

class PathBoundary : public testing::TestWithParam<boundary_case> {};

// Across each boundary the field has no step: just before it and just past it they agree.
TEST_P(PathBoundary, FieldIsContinuousAcrossEachBoundary)
{
    const boundary_case& c = GetParam();
    const path p = path_of(c.path);
    ground_cache grounds;
    for (mixed_path_method method : methods) {
        const path_field field(p, c.freq_mhz, grounds, method);
        for (std::size_t i = 0; i + 1 < p.segments.size(); ++i) {
            const double b = p.boundary_km(i);
            // A first boundary at the model's nearest distance has its before on the first
            // ground's own curve.
            const auto before = b * (1.0 - 1e-9) < groundwave::min_distance_km
                                    ? field.stretches()[0].ground->field(100.0, b)
                                    : field.field(100.0, b * (1.0 - 1e-9));
            const auto after = field.field(100.0, b * (1.0 + 1e-9));
            ASSERT_TRUE(before && after) << b;
            EXPECT_NEAR(db(*after / *before), 0.0, 0.003) << "boundary at " << b << " km";
        }
    }
}

// By the equivalent distance method the field falls all along the path.
TEST_P(PathBoundary, EquivalentDistanceFieldNeverRises)
{
    const boundary_case& c = GetParam();
    ground_cache grounds;
    const path_field field(path_of(c.path), c.freq_mhz, grounds);
    double last = INFINITY;
    for (double d = 0.1; d <= 2000.0; d *= 1.01) {
        const auto e = field.field(100.0, d);
        ASSERT_TRUE(e.has_value()) << d;
        EXPECT_LE(*e, last) << d;
        last = *e;
    }
}

// Millington's field is reciprocal: the same at the receiver's distance with the grounds taken
// from the receiver's end.
TEST_P(PathBoundary, MillingtonIsTheSameWithThePathReversed)
{
    const boundary_case& c = GetParam();
    const path p = path_of(c.path);
    ground_cache grounds;
    const path_field forward(p, c.freq_mhz, grounds, mixed_path_method::millington);
    for (double d : {p.boundary_km(0) * 1.5, p.boundary_km(0) + 100.0, 400.0}) {
        // The grounds between the station and d, in the order met from d.
        path reversed;
        double from = 0.0;
        for (const coverage::segment& s : p.segments) {
            const double to = std::min(from + s.length_km, d);
            if (to > from)
                reversed.segments.insert(reversed.segments.begin(),
                                         {s.conductivity_ms_m, s.permittivity, to - from});
            from = to;
        }
        reversed.segments.back().length_km = runs_on;
        if (coverage::check_path(reversed)) // a first piece nearer than the model's distances
            continue;
        const path_field backward(reversed, c.freq_mhz, grounds, mixed_path_method::millington);
        EXPECT_NEAR(db(*backward.field(100.0, d) / *forward.field(100.0, d)), 0.0, 1e-9)
            << coverage::path_text(reversed) << " at " << d;
    }
}

TEST_P(PathBoundary, ContourFieldEqualsItsValue)
{
    const boundary_case& c = GetParam();
    ground_cache grounds;
    for (mixed_path_method method : methods) {
        const path_field field(path_of(c.path), c.freq_mhz, grounds, method);
        for (double v : {50.0, 2.0, 0.5, 0.1, 0.01}) {
            const auto km = field.contour_km(100.0, v);
            ASSERT_TRUE(km.has_value()) << v;
            EXPECT_NEAR(db(*field.field(100.0, *km) / v), 0.0, 1e-5) << v;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PathBoundary, testing::ValuesIn(boundary_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Past a boundary from land onto sea Millington's field recovers, rising for some kilometres,
// which the equivalent distance method, whose field only falls, does not show.
TEST(PathField, MillingtonRecoversOntoSea)
{
    ground_cache grounds;
    const path p = path_of("1:30,sea");
    const path_field equivalent(p, 1.0, grounds);
    const path_field millington(p, 1.0, grounds, mixed_path_method::millington);
    EXPECT_GT(*millington.field(100.0, 40.0), 1.5 * *millington.field(100.0, 30.0));
    EXPECT_LT(*equivalent.field(100.0, 40.0), *equivalent.field(100.0, 30.0));
    // Its contour is where the field first falls to the value: 0.15 mV/m on the land, before
    // the recovery lifts it above 0.15 again; 0.1 mV/m far out on the sea.
    const groundwave::ground land(1.0, 1.0, 15.0);
    EXPECT_NEAR(*millington.contour_km(100.0, 0.15), *groundwave::contour_km(land, 100.0, 0.15), 1e-6);
    const double far = *millington.contour_km(100.0, 0.1);
    EXPECT_GT(far, 100.0);
    EXPECT_NEAR(db(*millington.field(100.0, far) / 0.1), 0.0, 1e-5);
    for (double d = 30.0; d < far * 0.999; d *= 1.01)
        EXPECT_GT(*millington.field(100.0, d), 0.1) << d;
}

// From a poor ground onto sea the equivalent distance on the sea's curve lies past the model's
// 5000 km a long way out, while the path itself is well within it: the sea's curve is followed on
// there (the field at 3000 km is the sea's at the equivalent distance, 2000 km past the station's
// place on its curve), and the contour found where the field falls to its value. Outside the
// path's 0.1 to 5000 km nothing is given.
TEST(PathField, AnEquivalentDistancePastTheModelsReachFollowsTheCurveOn)
{
    ground_cache grounds;
    const path_field field(path_of("0.1:1000,sea"), 1.0, grounds);
    ASSERT_TRUE(field.stretches()[1].equivalent_start_km.has_value());
    const double x0 = *field.stretches()[1].equivalent_start_km;
    EXPECT_GT(x0, 3000.0);
    EXPECT_TRUE(field.field(100.0, 1200.0).has_value());
    const groundwave::ground sea(1.0, groundwave::sea_conductivity_ms_m, groundwave::sea_permittivity);
    ASSERT_TRUE(field.field(100.0, 3000.0).has_value());
    EXPECT_EQ(*field.field(100.0, 3000.0), sea.field(100.0, x0 + 2000.0));
    const std::optional<double> far = field.contour_km(100.0, 1e-12);
    ASSERT_TRUE(far.has_value());
    EXPECT_GT(*far, 1000.0);
    EXPECT_LT(*far, 5000.0);
    EXPECT_NEAR(std::log(*field.field(100.0, *far) / 1e-12), 0.0, 1e-6);
    EXPECT_FALSE(field.contour_km(100.0, 1e-300).has_value());
    EXPECT_FALSE(field.field(100.0, 0.05).has_value());
    EXPECT_FALSE(field.field(100.0, 6000.0).has_value());
}

} // namespace

} // namespace coverage_field_tests
