// The survey fit against surveys made from the ground-wave model itself: a known conductivity and
// field at 1 km, measured at the distances 73.186(a)(1) asks for, with a seeded noise in dB. Then
// the effective field of patterns integrated by hand, the points left out near the tower, and the
// shortfalls the survey is told of.
#include "antenna/antenna.h"
#include "groundwave/groundwave.h"
#include "survey/line_minimum.h"
#include "survey/survey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

namespace survey_tests {

namespace {

// Every 0.2 km to 3 km, every 1 km to 5 km, every 2 km to 15 km, and a few beyond.
std::vector<double> rule_distances_km()
{
    std::vector<double> d;
    for (int i = 1; i <= 15; ++i)
        d.push_back(0.2 * i);
    for (double km : {4.0, 5.0, 7.0, 9.0, 11.0, 13.0, 15.0, 20.0, 25.0, 30.0})
        d.push_back(km);
    return d;
}

// The model's fields at the distances, each off by a seeded noise spread evenly within
// +-noise_db decibels.
std::vector<survey::point> measured(double freq, double sigma, double e1, double noise_db,
                                    std::uint64_t seed,
                                    const std::vector<double>& distances = rule_distances_km())
{
    const groundwave::ground g(freq, sigma, 15.0);
    std::mt19937_64 random(seed);
    std::vector<survey::point> points;
    for (double d : distances) {
        const double off_db = noise_db * (2.0 * double(random() >> 11) / 9007199254740992.0 - 1.0);
        points.push_back({d, g.field(e1, d) * std::pow(10.0, off_db / 20.0)});
    }
    return points;
}

// Brent's method: a parabola in a few steps, a function far from one, and a minimum at an end of
// the bracket, each to its tolerance.
TEST(LineMinimum, FindsTheMinimumToItsTolerance)
{
    const survey::line_minimum parabola =
        survey::least_of([](double x) { return (x - 0.3) * (x - 0.3); }, -1, 2, 1e-9);
    EXPECT_NEAR(parabola.x, 0.3, 1e-8);
    EXPECT_LE(parabola.evaluations, 8);
    const survey::line_minimum steep =
        survey::least_of([](double x) { return std::pow(std::fabs(x - 1.7), 1.5); }, 0, 4, 1e-9);
    EXPECT_NEAR(steep.x, 1.7, 1e-7);
    EXPECT_LE(steep.evaluations, 80);
    const survey::line_minimum at_end = survey::least_of([](double x) { return x; }, 2, 3, 1e-9);
    EXPECT_NEAR(at_end.x, 2.0, 1e-7);
}

struct GroundCase {
    double freq_mhz, sigma_ms_m, field_1km;
};

void PrintTo(const GroundCase& c, std::ostream* os)
{
    *os << c.freq_mhz << " MHz, " << c.sigma_ms_m << " mS/m, " << c.field_1km << " mV/m";
}

class ExactSurveyFit : public ::testing::TestWithParam<GroundCase> {};

// Without noise, from the poorest ground to the best the search spans, at both ends of the band:
// the grid finds the right dip wherever it lies.
TEST_P(ExactSurveyFit, RecoversTheGroundWithoutNoise)
{
    const GroundCase c = GetParam();
    const survey::fit f =
        survey::fit_points(measured(c.freq_mhz, c.sigma_ms_m, c.field_1km, 0, 0), c.freq_mhz, 15);
    EXPECT_NEAR(f.conductivity_ms_m / c.sigma_ms_m, 1.0, 1e-6);
    EXPECT_NEAR(f.field_1km / c.field_1km, 1.0, 1e-6);
    EXPECT_LT(f.rms_residual_db, 1e-6);
    EXPECT_LT(f.max_residual_db, 1e-6);
}

// Grounds of US land, 2 to 15 mS/m. Over poorer ground at the top of the band the field is
// already well below the inverse-distance line at the first usable points, and over better
// ground at its foot the curves hardly part within 30 km: there a fit is as good as its points.
class SurveyFit : public ::testing::TestWithParam<GroundCase> {};

// The least-squares fit in decibels is the most the points can tell, and noise still moves it:
// over 200 surveys a ground's worst fields at 1 km lie 3 to 4 % off. So the fit is held to the
// bounds over twenty surveys: eighteen within 2 % of the field and 15 % of the conductivity, and
// the middle one within 1 %.
TEST_P(SurveyFit, RecoversTheGroundThroughHalfADecibelOfNoise)
{
    const GroundCase c = GetParam();
    constexpr int surveys = 20;
    const survey::search_grid grid(c.freq_mhz, 15);
    int within = 0;
    std::vector<double> field_errors;
    for (std::uint64_t seed = 1; seed <= surveys; ++seed) {
        const survey::fit f =
            survey::fit_points(measured(c.freq_mhz, c.sigma_ms_m, c.field_1km, 0.5, seed), grid);
        const double field_error = std::fabs(f.field_1km / c.field_1km - 1.0);
        field_errors.push_back(field_error);
        within += field_error <= 0.02 && std::fabs(f.conductivity_ms_m / c.sigma_ms_m - 1.0) <= 0.15;
        EXPECT_LT(f.max_residual_db, 1.0);
    }
    EXPECT_GE(within, surveys * 9 / 10);
    std::nth_element(field_errors.begin(), field_errors.begin() + surveys / 2, field_errors.end());
    EXPECT_LT(field_errors[surveys / 2], 0.01);
}

INSTANTIATE_TEST_SUITE_P(FromPoorGroundToSea, ExactSurveyFit,
                         ::testing::Values(GroundCase{0.54, 0.12, 200.0}, GroundCase{1.0, 0.5, 150.0},
                                           GroundCase{1.0, 8.0, 300.0}, GroundCase{1.7, 30.0, 250.0},
                                           GroundCase{0.6, 500.0, 330.0},
                                           GroundCase{1.7, 2000.0, 280.0}));

INSTANTIATE_TEST_SUITE_P(Grounds, SurveyFit,
                         ::testing::Values(GroundCase{1.0, 8.0, 300.0}, GroundCase{0.6, 2.0, 200.0},
                                           GroundCase{1.6, 15.0, 250.0}, GroundCase{1.0, 4.0, 220.0},
                                           GroundCase{1.6, 8.0, 330.0}));

struct PatternCase {
    const char* what;
    std::vector<survey::pattern_point> pattern;
    double effective;
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.what; }

class EffectiveField : public ::testing::TestWithParam<PatternCase> {};

TEST_P(EffectiveField, IsTheRadiusOfTheCircleOfThePatternsArea)
{
    EXPECT_NEAR(survey::effective_field(GetParam().pattern), GetParam().effective,
                1e-9 * GetParam().effective);
}

// Linear between bearings, a stretch of D radians from E1 to E2 bounds (D / 6)(E1^2 + E1 E2 + E2^2).
INSTANTIATE_TEST_SUITE_P(
    HandIntegrated, EffectiveField,
    ::testing::Values(
        // Six radials 60 degrees apart, 300 240 180 210 270 330 mV/m: the six stretches' sums
        // E1^2 + E1 E2 + E2^2 are 219600 133200 114300 173700 270900 297900, together 1209600;
        // A = (pi / 18) 1209600 = 67200 pi, so the effective field is sqrt(67200).
        PatternCase{"six radials",
                    {{0, 300}, {60, 240}, {120, 180}, {180, 210}, {240, 270}, {300, 330}},
                    std::sqrt(67200.0)},
        // The same given out of order and one bearing as 360: the pattern is the same.
        PatternCase{"six radials out of order",
                    {{240, 270}, {360, 300}, {120, 180}, {300, 330}, {60, 240}, {180, 210}},
                    std::sqrt(67200.0)},
        // Two radials, 100 at 0 and 200 at 180: each half is (pi / 6) 70000, A = 70000 pi / 3.
        PatternCase{"two opposite radials", {{180, 200}, {0, 100}}, std::sqrt(70000.0 / 3.0)},
        // Closing across north: 100 at 350, 400 at 10, the 20-degree stretch and the 340-degree
        // one back: A = (pi/1080)(20 + 340) 210000 = 70000 pi, so sqrt(70000).
        PatternCase{"across north", {{350, 100}, {10, 400}}, std::sqrt(70000.0)},
        PatternCase{"a circle", {{0, 250}, {90, 250}, {200, 250}}, 250.0},
        PatternCase{"one radial", {{45, 280}}, 280.0}));

// Six radials over different grounds whose fields at 1 km make the hand-integrated pattern.
TEST(Survey, SixRadialsFromTheModelGiveTheirPatternsEffectiveField)
{
    const double fields[6] = {300, 240, 180, 210, 270, 330};
    const double sigmas[6] = {8, 4, 2, 3, 6, 15};
    std::vector<survey::radial> radials;
    for (int i = 0; i < 6; ++i)
        radials.push_back({std::to_string(i + 1), 60.0 * i, measured(1.0, sigmas[i], fields[i], 0, 0)});
    const survey::result r = survey::analyse(radials, survey::site{1.0, 15.0, std::nullopt});
    ASSERT_TRUE(r.effective_field);
    EXPECT_NEAR(*r.effective_field, std::sqrt(67200.0), 1e-6 * std::sqrt(67200.0));
    EXPECT_EQ(r.radials_in_pattern, 6);
    EXPECT_TRUE(r.shortfalls.empty());
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(r.radials[i].fitted);
        EXPECT_NEAR(r.radials[i].fitted->conductivity_ms_m / sigmas[i], 1.0, 1e-6);
        EXPECT_EQ(r.radials[i].excluded.total(), 1); // 0.2 km, within a wavelength (300 m)
    }
}

TEST(Survey, LeavesOutPointsWithinAWavelengthAndFiveHeights)
{
    // At 1 MHz a wavelength is 299.8 m; a 100 m tower's five heights are 500 m.
    const std::vector<survey::radial> radials = {{"N", 0.0, measured(1.0, 8, 300, 0, 0)}};
    const survey::result r = survey::analyse(radials, survey::site{1.0, 15.0, 100.0});
    EXPECT_EQ(r.radials[0].excluded.within_wavelength, 1);   // 0.2 km
    EXPECT_EQ(r.radials[0].excluded.within_five_heights, 1); // 0.4 km; 0.6 km is used
    EXPECT_EQ(r.radials[0].used.size(), rule_distances_km().size() - 2);
    EXPECT_DOUBLE_EQ(r.radials[0].used.front().distance_km, 0.6);
    EXPECT_DOUBLE_EQ(survey::least_usable_distance_km(survey::site{1.0, 15.0, 100.0}), 0.5);
}

// A tower's height as the command line reads it: typed in metres, through wavelengths and back
// (60 m at 1 MHz comes back 60.00000000000001 m).
double typed_height_m(double metres, double freq)
{
    return antenna::wl_to_m(antenna::height_wl(metres, antenna::height_unit::m, freq), freq);
}

struct ExclusionCase {
    const char* name;
    double freq_mhz;
    std::optional<double> height_m;
    double distance_km;
    survey::exclusion expected;
};

void PrintTo(const ExclusionCase& c, std::ostream* os) { *os << c.name; }

class Exclusion : public ::testing::TestWithParam<ExclusionCase> {};

// The rule leaves out points closer than a wavelength or five heights; a point at either is kept.
TEST_P(Exclusion, LeavesOutOnlyPointsCloserThanTheRuleSays)
{
    const ExclusionCase& c = GetParam();
    const survey::site site{c.freq_mhz, 15.0, c.height_m};
    EXPECT_EQ(survey::exclusion_of(c.distance_km, site), c.expected);
    const survey::result r = survey::analyse({{"N", 0.0, {{c.distance_km, 300.0}}}}, site);
    EXPECT_EQ(r.radials[0].used.size(), c.expected == survey::exclusion::none ? 1u : 0u);
}

using survey::exclusion;
INSTANTIATE_TEST_SUITE_P(
    TheRulesDistances, Exclusion,
    ::testing::Values(
        ExclusionCase{"at_five_heights_of_60m_at_1MHz", 1.0, typed_height_m(60, 1.0), 0.3,
                      exclusion::none},
        ExclusionCase{"at_five_heights_of_60m_at_1_7MHz", 1.7, typed_height_m(60, 1.7), 0.3,
                      exclusion::none},
        ExclusionCase{"at_five_heights_of_80m_at_1MHz", 1.0, typed_height_m(80, 1.0), 0.4,
                      exclusion::none},
        ExclusionCase{"a_metre_inside_five_heights", 1.0, typed_height_m(80, 1.0), 0.399,
                      exclusion::within_five_heights},
        ExclusionCase{"at_one_wavelength_at_1MHz", 1.0, std::nullopt, 0.2997, exclusion::none},
        ExclusionCase{"at_one_wavelength_at_0_54MHz", 0.54, std::nullopt, 0.555, exclusion::none},
        ExclusionCase{"a_tenth_of_a_metre_inside_a_wavelength", 1.0, std::nullopt, 0.2996,
                      exclusion::within_wavelength},
        ExclusionCase{"within_both", 1.0, typed_height_m(100, 1.0), 0.2, exclusion::within_wavelength},
        ExclusionCase{"no_height_leaves_out_none_beyond_a_wavelength", 1.0, std::nullopt, 0.3,
                      exclusion::none}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Survey, ARadialOfTwoPointsIsNotFittedAndLeftOutOfThePattern)
{
    const std::vector<survey::radial> radials = {
        {"1", 0.0, measured(1.0, 8, 300, 0, 0)},
        {"2", 90.0, measured(1.0, 8, 100, 0, 0, {0.1, 2.0, 5.0})}, // 0.1 km is within a wavelength
    };
    const survey::result r = survey::analyse(radials, survey::site{1.0, 15.0, std::nullopt});
    EXPECT_FALSE(r.radials[1].fitted);
    EXPECT_EQ(r.radials_in_pattern, 1);
    ASSERT_TRUE(r.effective_field);
    EXPECT_NEAR(*r.effective_field, 300.0, 1e-6 * 300);
    ASSERT_EQ(r.shortfalls.size(), 2u);
    EXPECT_EQ(r.shortfalls[0].what, survey::shortfall::kind::few_radials);
    EXPECT_EQ(r.shortfalls[1].what, survey::shortfall::kind::not_fitted);
    EXPECT_EQ(r.shortfalls[1].radial, 1);
    EXPECT_EQ(survey::describe(r.shortfalls[1]),
              "2 points left to fit, fewer than 3: not fitted and left out of the effective field");
}

TEST(Survey, SaysWhereARadialFallsShortOfTheRule)
{
    using kind = survey::shortfall::kind;
    // Radial 1: 12 points, 5 of them within 3 km, one 3 dB off. Radial 2: over sea water, which
    // the search can only reach at its end.
    std::vector<survey::point> sparse =
        measured(1.0, 8, 300, 0, 0, {0.5, 1, 1.5, 2, 3, 5, 7, 9, 11, 13, 15, 20});
    sparse[6].field_mv_m *= std::pow(10.0, 3.0 / 20.0);
    const survey::result r =
        survey::analyse({{"1", 0.0, sparse}, {"2", 180.0, measured(1.0, 5000, 300, 0, 0)}},
                        survey::site{1.0, 15.0, std::nullopt});
    std::vector<std::pair<kind, int>> kinds;
    for (const survey::shortfall& s : r.shortfalls)
        kinds.emplace_back(s.what, s.radial);
    EXPECT_EQ(kinds, (std::vector<std::pair<kind, int>>{{kind::few_radials, -1},
                                                        {kind::few_points, 0},
                                                        {kind::few_close_points, 0},
                                                        {kind::large_residual, 0},
                                                        {kind::conductivity_at_end, 1}}));
    EXPECT_EQ(survey::describe(r.shortfalls[0]), "2 radials; 73.186(a)(1) asks for six or more");
    EXPECT_EQ(survey::describe(r.shortfalls[1]), "12 points used; 73.186(a)(1) asks for at least 15");
    EXPECT_EQ(survey::describe(r.shortfalls[2]),
              "5 points used within 3 km; 73.186(a)(1) asks for at least 7");
}

// One point is a point, in each count of points.
TEST(Survey, OnePointIsSaidInTheSingular)
{
    using kind = survey::shortfall::kind;
    EXPECT_EQ(survey::describe({kind::few_points, 0, 1}),
              "1 point used; 73.186(a)(1) asks for at least 15");
    EXPECT_EQ(survey::describe({kind::few_close_points, 0, 1}),
              "1 point used within 3 km; 73.186(a)(1) asks for at least 7");
}

} // namespace

} // namespace survey_tests
