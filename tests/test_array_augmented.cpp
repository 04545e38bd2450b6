// The augmented pattern of 47 CFR 73.152: the rule's worked example to its last digit, the order
// augmentations are applied in, spans across north and overlapping spans, the RMS's closed form
// against a fine integration, and the augmentations refused.
#include "array/augmentation.h"
#include "array/elevation_figures.h"
#include "array/sizing.h"
#include "array/tabulation.h"

#include "support/rule_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace array_augmented_tests {

namespace {

using array::augmentation;
using rule_arrays::shown;

const char* const augmented_table[4][3] = {{"28.86", "68.05", "72.06"},
                                           {"1299.42", "872.14", "254.21"},
                                           {"39.00", "35.74", "38.71"},
                                           {"100.47", "66.69", "32.78"}};

array::standard_pattern rule_example()
{
    const std::vector<array::tower> towers = rule_arrays::three_tower_in_line();
    return array::standard_pattern(
        array::theoretical_pattern(towers, array::k_for_rms(towers, rule_arrays::three_tower_rms)),
        rule_arrays::three_tower_power_kw);
}

const std::vector<augmentation> rule_augmentations = {{110, 40, 1300}, {240, 50, 52}, {250, 10, 130}};

// One tower: a standard pattern the same at every azimuth, so an augmentation's shape shows alone.
array::standard_pattern omnidirectional(double elevation_tower_deg = 90.0)
{
    const std::vector<array::tower> one = {
        {"", 1.0, 0.0, 0.0, 0.0, array::typical(elevation_tower_deg)}};
    return array::standard_pattern(array::theoretical_pattern(one, 100.0), 1.0);
}

// 73.152(e): the rule's array with its three augmentations, at the rule's azimuths and
// elevations. 235 degrees lies in the second span only, 247 in the second and third.
TEST(RuleAugmentedExample, TableToTheRulesLastDigit)
{
    const array::augmentation_result r = array::augment(rule_example(), rule_augmentations);
    ASSERT_TRUE(r.pattern) << r.refusal;
    const array::tabulation t = array::tabulate(*r.pattern, {0, 105, 235, 247}, {0, 30, 60});
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t col = 0; col < 3; ++col) {
            SCOPED_TRACE("azimuth " + shown(t.azimuths_deg[row], 0) + ", elevation " +
                         shown(t.elevations_deg[col], 0));
            EXPECT_EQ(shown(t.fields[row][col], 2), augmented_table[row][col]);
        }
    // Each augmentation's field is met at its centre in the horizontal plane.
    for (const augmentation& a : rule_augmentations)
        EXPECT_NEAR(r.pattern->field(a.azimuth_deg, 0.0), a.field_mv_m, 1e-3)
            << array::augmentation_name(a);
}

// Ascending central azimuth, whatever order they are given in; the third (250) is applied on the
// second (240), whose span covers its centre.
TEST(RuleAugmentedExample, AppliedInAscendingAzimuthEachOnThoseBefore)
{
    const array::standard_pattern s = rule_example();
    const array::augmentation_result given =
        array::augment(s, {rule_augmentations[2], rule_augmentations[0], rule_augmentations[1]});
    ASSERT_TRUE(given.pattern);
    const std::vector<array::applied_augmentation>& applied = given.pattern->augmentations();
    ASSERT_EQ(applied.size(), 3u);
    EXPECT_EQ(applied[0].given.azimuth_deg, 110);
    EXPECT_EQ(applied[1].given.azimuth_deg, 240);
    EXPECT_EQ(applied[2].given.azimuth_deg, 250);
    const double second_at_250 = applied[1].a * std::pow(std::cos(M_PI * 10.0 / 50.0), 2);
    const double before_third = std::sqrt(std::pow(s.field(250, 0), 2) + second_at_250);
    EXPECT_NEAR(applied[2].a, 130.0 * 130.0 - before_third * before_third, 1e-6);
    // So 250:10:115, above the standard pattern there, is below the pattern it is applied to.
    EXPECT_LT(s.field(250, 0), 115.0);
    EXPECT_GT(before_third, 115.0);
}

// The RMS of the augmented pattern adds A g^2 S / 720 for each augmentation to the standard
// pattern's mean square: the same as a fine integration of the field over azimuth.
TEST(RuleAugmentedExample, RmsIsAFineIntegrationOfTheField)
{
    const array::augmentation_result r = array::augment(rule_example(), rule_augmentations);
    ASSERT_TRUE(r.pattern);
    for (double el : {0.0, 30.0, 60.0}) {
        const array::augmented_cut cut = r.pattern->at_elevation(el);
        const int n = 36000;
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += std::pow(cut.field(360.0 * (i + 0.5) / n), 2);
        EXPECT_NEAR(cut.rms(), std::sqrt(sum / n), 1e-6) << el;
        EXPECT_GT(cut.rms(), cut.standard().rms());
    }
}

// A report row's figures at an elevation: the rule's at the horizon, and above it Q scaled by
// g(theta) and every RMS that elevation's.
TEST(RuleAugmentedExample, FiguresOfAnElevation)
{
    const array::augmentation_result r = array::augment(rule_example(), rule_augmentations);
    ASSERT_TRUE(r.pattern);
    const array::elevation_figures horizon = array::figures_at(*r.pattern, 0.0);
    EXPECT_EQ(shown(horizon.k, 1), "323.6");
    EXPECT_EQ(shown(horizon.q, 2), "22.36");
    EXPECT_EQ(shown(horizon.rms_theoretical, 2), "685.00");
    EXPECT_EQ(shown(horizon.rms_standard, 2), "719.63");
    ASSERT_TRUE(horizon.rms_augmented);
    EXPECT_GT(*horizon.rms_augmented, horizon.rms_standard);
    EXPECT_FALSE(array::figures_at(r.pattern->standard(), 0.0).rms_augmented);
    const array::elevation_figures at_30 = array::figures_at(*r.pattern, 30.0);
    EXPECT_DOUBLE_EQ(at_30.q, horizon.q * r.pattern->standard().g()(30.0));
    EXPECT_DOUBLE_EQ(at_30.rms_theoretical, r.pattern->standard().theoretical().rms(30.0));
    EXPECT_DOUBLE_EQ(*at_30.rms_augmented, r.pattern->rms(30.0));
    EXPECT_DOUBLE_EQ(at_30.e_rss, horizon.e_rss);
}

struct SpanCase {
    const char* name;
    std::vector<augmentation> augmentations;
    double azimuth;
    double expected_square_added; // over the standard pattern's square, in the horizontal plane
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class AugmentedSpan : public ::testing::TestWithParam<SpanCase> {};

// On a pattern of 105 mV/m everywhere (one tower, 100 mV/m, Q = 10), the field an augmentation
// adds at an azimuth.
TEST_P(AugmentedSpan, AddsItsTermWhereItReaches)
{
    const SpanCase& c = GetParam();
    const array::standard_pattern s = omnidirectional();
    const array::augmentation_result r = array::augment(s, c.augmentations);
    ASSERT_TRUE(r.pattern) << r.refusal;
    const double standard = s.field(c.azimuth, 0.0);
    EXPECT_NEAR(std::pow(r.pattern->field(c.azimuth, 0.0), 2) - standard * standard,
                c.expected_square_added, 1e-6);
}

const double e_std = 1.05 * std::hypot(100.0, 10.0);
const double a_200 = 200.0 * 200.0 - e_std * e_std;

INSTANTIATE_TEST_SUITE_P(
    Augmentations, AugmentedSpan,
    ::testing::Values(
        SpanCase{"at_its_centre", {{350, 40, 200}}, 350, a_200},
        SpanCase{"across_north_inside",
                 {{350, 40, 200}},
                 5,
                 a_200* std::pow(std::cos(M_PI * 15.0 / 40.0), 2)},
        SpanCase{"across_north_mirror",
                 {{350, 40, 200}},
                 335,
                 a_200* std::pow(std::cos(M_PI * 15.0 / 40.0), 2)},
        SpanCase{"at_its_edge", {{350, 40, 200}}, 10, 0.0},
        SpanCase{"beyond_its_edge", {{350, 40, 200}}, 11, 0.0},
        SpanCase{"centre_given_past_360",
                 {{370, 20, 200}},
                 5,
                 a_200* std::pow(std::cos(M_PI * 5.0 / 20.0), 2)},
        SpanCase{"whole_circle", {{0, 360, 200}}, 180, 0.0},
        SpanCase{"whole_circle_half_way", {{0, 360, 200}}, 90, a_200 * 0.5},
        // Overlapping: the second centre (20) lies in the first's span, so its A is taken over the
        // first's field there; at its centre the field is the second's asked for.
        SpanCase{"overlap_at_the_second_centre",
                 {{0, 60, 200}, {20, 60, 300}},
                 20,
                 300.0 * 300.0 - e_std* e_std}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Above the horizon the augmentation's term is scaled by g(theta)^2.
TEST(AugmentedPattern, TermScalesByGAboveTheHorizon)
{
    const array::standard_pattern s = omnidirectional(120.0);
    const array::augmentation_result r = array::augment(s, {{90, 30, 300}});
    ASSERT_TRUE(r.pattern);
    const double a = r.pattern->augmentations()[0].a;
    for (double el : {20.0, 45.0, 70.0}) {
        const double g = s.g()(el);
        EXPECT_NEAR(std::pow(r.pattern->field(90, el), 2) - std::pow(s.field(90, el), 2), a * g * g,
                    1e-6)
            << el;
    }
}

struct RefusalCase {
    const char* name;
    std::vector<augmentation> augmentations;
    const char* names;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AugmentationRefused : public ::testing::TestWithParam<RefusalCase> {};

// An augmentation whose field is not above the pattern it is applied to at its centre is refused,
// naming it; so is the one that would lower the field of an earlier, overlapping one.
TEST_P(AugmentationRefused, NamesTheAugmentation)
{
    const array::augmentation_result r = array::augment(rule_example(), GetParam().augmentations);
    EXPECT_FALSE(r.pattern);
    EXPECT_NE(r.refusal.find(GetParam().names), std::string::npos) << r.refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Augmentations, AugmentationRefused,
    ::testing::Values(
        RefusalCase{"below_the_standard_pattern",
                    {{110, 40, 1300}, {240, 50, 20}},
                    "augmentation 240:50:20: its field, 20 mV/m, is not above the pattern's 40.39 mV/m"},
        RefusalCase{"equal_to_the_pattern", {{0, 20, 28.86}}, "augmentation 0:20:28.86"},
        RefusalCase{"below_an_earlier_overlapping_one",
                    {{240, 50, 52}, {250, 10, 115}},
                    "augmentation 250:10:115"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(AugmentationFault, SpanAndFieldOutOfRange)
{
    const struct {
        augmentation a;
        const char* names;
    } cases[] = {{{10, 0, 100}, "10:0:100: the span"},
                 {{10, 361, 100}, "the span"},
                 {{10, 20, 0}, "the field"},
                 {{std::nan(""), 20, 100}, "not a number"}};
    for (const auto& c : cases) {
        const std::optional<std::string> why = array::fault(c.a);
        ASSERT_TRUE(why) << c.names;
        EXPECT_NE(why->find(c.names), std::string::npos) << *why;
    }
    EXPECT_FALSE(array::fault(augmentation{350, 360, 1}));
}

} // namespace

} // namespace array_augmented_tests
