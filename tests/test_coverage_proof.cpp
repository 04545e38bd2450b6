// A directional proof's arithmetic on patterns whose answers come by hand: a ratio of measured to
// pattern field linear between radials averages its square over an arc to (a^2 + ab + b^2) / 3,
// and a pattern a + b cos(azimuth) has the RMS sqrt(a^2 + b^2 / 2).
#include "coverage/horizontal_pattern.h"
#include "coverage/proof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace coverage_proof_tests {

namespace {

using coverage::measured_radial;
using coverage::pattern;
using coverage::prove;

const pattern omni = coverage::uniform_pattern(100.0);

// Mean square of a ratio linear from a to b over an arc.
double mean_square(double a, double b) { return (a * a + a * b + b * b) / 3.0; }

TEST(DirectionalProof, MeasuredRmsScalesThePatternByTheRatioBetweenRadials)
{
    // 1 at north, 0.5 at south, linear between on both sides.
    const auto p = prove({{"N", 0, 100.0}, {"S", 180, 50.0}}, omni, 50.0);
    EXPECT_NEAR(p.rms_pattern, 100.0, 1e-9);
    EXPECT_NEAR(p.rms_measured, 100.0 * std::sqrt(mean_square(1.0, 0.5)), 1e-9); // 76.376
    EXPECT_NEAR(p.least_rms, 85.0, 1e-9);
    EXPECT_FALSE(p.rms_ok);
    EXPECT_TRUE(p.within_pattern);
}

// The ratio closes from the last radial round north to the first, whatever order and form the
// bearings are given in: here 1 at 0 and 90, 0.5 at 180 (given as -180), so the 180 degrees back
// to north run from 0.5 to 1.
TEST(DirectionalProof, RatioClosesRoundNorth)
{
    const auto p = prove({{"S", -180, 50.0}, {"N", 0, 100.0}, {"E", 90, 100.0}}, omni, 0.0);
    const double expected =
        (90.0 * 1.0 + 90.0 * mean_square(1.0, 0.5) + 180.0 * mean_square(0.5, 1.0)) / 360.0;
    EXPECT_NEAR(p.rms_measured, 100.0 * std::sqrt(expected), 1e-9); // 82.916
}

TEST(DirectionalProof, OneRadialScalesThePatternAllRound)
{
    const pattern cardioid = [](double az) { return 60.0 + 50.0 * std::cos(az * M_PI / 180.0); };
    const auto p = prove({{"1", 45, 0.9 * cardioid(45)}}, cardioid, 0.0);
    const double rms = std::sqrt(60.0 * 60.0 + 50.0 * 50.0 / 2.0); // 69.642
    EXPECT_NEAR(p.rms_pattern, rms, 1e-9);
    EXPECT_NEAR(p.rms_measured, 0.9 * rms, 1e-9);
    EXPECT_TRUE(p.rms_ok);
}

// The verdict takes the higher of 85 % of the pattern's RMS and the class minimum.
struct verdict_case {
    const char* name;
    double south_field; // north measures 100, on a pattern of 100 all round
    double class_minimum;
    double least_rms;
    bool rms_ok;
};

const verdict_case verdict_cases[] = {
    // (1 + 0.9 + 0.81) / 3 = 0.90333: the measured RMS is 95.044
    {"above_85_percent_and_the_class", 90.0, 50.0, 85.0, true},
    {"the_class_minimum_governs", 90.0, 96.0, 96.0, false},
    {"the_class_minimum_is_met", 90.0, 95.0, 95.0, true},
    // (1 + 0.6 + 0.36) / 3 = 0.65333: 80.829
    {"below_85_percent", 60.0, 50.0, 85.0, false},
};

void PrintTo(const verdict_case& c, std::ostream* os) { *os << c.name; }

class ProofVerdict : public testing::TestWithParam<verdict_case> {};

TEST_P(ProofVerdict, NeedsTheHigherOf85PercentAndTheClassMinimum)
{
    const verdict_case& c = GetParam();
    const auto p = prove({{"N", 0, 100.0}, {"S", 180, c.south_field}}, omni, c.class_minimum);
    EXPECT_NEAR(p.least_rms, c.least_rms, 1e-9);
    EXPECT_EQ(p.rms_ok, c.rms_ok) << p.rms_measured;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProofVerdict, testing::ValuesIn(verdict_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Each radial against the pattern at its bearing; one beyond it is told the augmentation
// 73.152(d)(2)(iv) allows centred on it: its measured field, or 120 % where it holds a
// monitoring point.
TEST(DirectionalProof, EachRadialAgainstThePatternAtItsBearing)
{
    const pattern cardioid = [](double az) { return 60.0 + 50.0 * std::cos(az * M_PI / 180.0); };
    const std::vector<measured_radial> radials = {
        {"on the pattern", 0, 110.0},
        {"half the pattern", 90, 30.0},
        {"beyond", 180, 11.0},
        {"beyond, monitored", 270, 66.0, true},
    };
    const auto p = prove(radials, cardioid, 0.0);
    ASSERT_EQ(p.radials.size(), 4u);
    EXPECT_NEAR(p.radials[0].pattern_field, 110.0, 1e-12);
    EXPECT_TRUE(p.radials[0].within_pattern);
    EXPECT_NEAR(p.radials[0].margin_db, 0.0, 1e-12);
    EXPECT_FALSE(p.radials[0].augmentation_field.has_value());
    EXPECT_TRUE(p.radials[1].within_pattern);
    EXPECT_NEAR(p.radials[1].margin_db, 20.0 * std::log10(2.0), 1e-9);
    EXPECT_FALSE(p.radials[2].within_pattern);
    EXPECT_NEAR(p.radials[2].margin_db, 20.0 * std::log10(10.0 / 11.0), 1e-9);
    EXPECT_NEAR(*p.radials[2].augmentation_field, 11.0, 1e-12);
    EXPECT_FALSE(p.radials[3].within_pattern);
    EXPECT_NEAR(*p.radials[3].augmentation_field, 1.2 * 66.0, 1e-12);
    EXPECT_FALSE(p.within_pattern);
}

TEST(PatternTable, LinearBetweenWholeDegreesAndRoundNorth)
{
    std::array<double, 360> table{};
    for (int a = 0; a < 360; ++a)
        table[a] = 100.0 + a;
    const pattern p = coverage::pattern_from_table(table);
    EXPECT_EQ(p(0), 100.0);
    EXPECT_EQ(p(10.25), 110.25);
    EXPECT_EQ(p(359.5), 0.5 * (459.0 + 100.0));
    EXPECT_EQ(p(-0.5), 0.5 * (459.0 + 100.0));
    EXPECT_EQ(p(370.0), 110.0);
    EXPECT_EQ(p(360.0), 100.0);
}

struct refused_case {
    const char* name;
    std::vector<measured_radial> radials;
    const char* says;
};

// Nothing to the south: 0 from 90 to 270 degrees.
const pattern with_a_null = [](double az) { return std::max(0.0, std::cos(az * M_PI / 180.0)) * 100.0; };

void PrintTo(const refused_case& c, std::ostream* os) { *os << c.name; }

class RefusedRadials : public testing::TestWithParam<refused_case> {};

TEST_P(RefusedRadials, AreNamedWithTheirFault)
{
    const refused_case& c = GetParam();
    const auto error = coverage::check_radials(c.radials, with_a_null);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(c.says), std::string::npos) << *error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRadials,
    testing::Values(
        refused_case{"none", {}, "no radials"},
        refused_case{"one_bearing_twice", {{"A", 0, 50}, {"B", 360, 60}}, "A and B share a bearing"},
        refused_case{"no_field", {{"A", 0, 50}, {"B", 20, 0}}, "radial B: its measured field"},
        refused_case{"on_the_patterns_null",
                     {{"A", 0, 50}, {"B", 180, 1}},
                     "radial B: the pattern has no field"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(RefusedRadials, GoodRadialsPass)
{
    EXPECT_FALSE(coverage::check_radials({{"A", 0, 50}, {"B", 45, 60}}, with_a_null).has_value());
}

} // namespace

} // namespace coverage_proof_tests
