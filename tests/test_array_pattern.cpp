// The theoretical and standard patterns: the worked example of 47 CFR 73.150(c) to the rule's
// last digit, the directions the phases and bearings point the pattern, the RMS over azimuth
// against its closed form in Bessel functions, Q and g(theta) at their limits, and the arrays
// refused.
#include "array/pattern.h"
#include "array/sizing.h"
#include "array/tabulation.h"

#include "support/array_closed_forms.h"
#include "support/rule_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace array_pattern_tests {

namespace {

using array::tower;
using rule_arrays::shown;

const std::vector<double> rule_azimuths = {0, 105, 235, 247};
const std::vector<double> rule_elevations = {0, 30, 60};

// The rule's tables, azimuth down, elevation across.
const char* const theoretical_table[4][3] = {{"15.98", "62.49", "68.20"},
                                             {"1225.30", "819.79", "234.54"},
                                             {"0.43", "18.46", "34.56"},
                                             {"82.62", "51.52", "26.38"}};
const char* const standard_table[4][3] = {{"28.86", "68.05", "72.06"},
                                          {"1286.78", "860.97", "246.41"},
                                          {"23.48", "26.50", "37.18"},
                                          {"89.87", "57.03", "28.87"}};

array::standard_pattern rule_example()
{
    const std::vector<tower> towers = rule_arrays::three_tower_in_line();
    const double k = array::k_for_rms(towers, rule_arrays::three_tower_rms);
    return array::standard_pattern(array::theoretical_pattern(towers, k),
                                   rule_arrays::three_tower_power_kw);
}

// 73.150(c): the three-tower array of a theoretical RMS of 685 mV/m at 5 kW.
TEST(ThreeTowerExample, FiguresToTheRulesLastDigit)
{
    const array::standard_pattern p = rule_example();
    EXPECT_EQ(shown(p.theoretical().k(), 1), "323.6");
    EXPECT_EQ(shown(p.q_at_horizon(), 2), "22.36");
    EXPECT_EQ(shown(p.theoretical().rms(0.0), 2), "685.00");
    EXPECT_EQ(shown(p.rms(0.0), 2), "719.63");
    // At 5 kW the power's floor, 10 sqrt(5), is above 0.025 of the RSS.
    EXPECT_NEAR(p.theoretical().e_rss(), p.theoretical().k() * std::sqrt(1.0 + 1.89 * 1.89 + 1.0), 1e-9);
    EXPECT_LT(0.025 * p.theoretical().e_rss(), p.q_at_horizon());
}

TEST(ThreeTowerExample, TheoreticalAndStandardTablesToTheRulesLastDigit)
{
    const array::standard_pattern p = rule_example();
    const array::tabulation theoretical =
        array::tabulate(p.theoretical(), rule_azimuths, rule_elevations);
    const array::tabulation standard = array::tabulate(p, rule_azimuths, rule_elevations);
    for (std::size_t row = 0; row < rule_azimuths.size(); ++row)
        for (std::size_t col = 0; col < rule_elevations.size(); ++col) {
            SCOPED_TRACE("azimuth " + shown(rule_azimuths[row], 0) + ", elevation " +
                         shown(rule_elevations[col], 0));
            EXPECT_EQ(shown(theoretical.fields[row][col], 2), theoretical_table[row][col]);
            EXPECT_EQ(shown(standard.fields[row][col], 2), standard_table[row][col]);
        }
}

// A cut of the pattern gives the same field as asking the pattern point by point, and the
// standard pattern is 1.05 times the root sum square of the theoretical field and Q(theta).
TEST(ThreeTowerExample, CutsAgreeWithPointsAndQScalesByG)
{
    const array::standard_pattern p = rule_example();
    for (double el : {0.0, 12.5, 45.0, 85.0}) {
        const array::standard_cut cut = p.at_elevation(el);
        EXPECT_DOUBLE_EQ(cut.q(), p.q_at_horizon() * p.g()(el));
        for (double az : {0.0, 33.3, 285.0, 359.9}) {
            EXPECT_DOUBLE_EQ(cut.field(az), p.field(az, el));
            EXPECT_DOUBLE_EQ(cut.theoretical_field(az), p.theoretical().field(az, el));
            EXPECT_NEAR(cut.field(az), 1.05 * std::hypot(cut.theoretical_field(az), cut.q()), 1e-9);
        }
    }
    // g(theta) comes from tower 1, the shortest (120 degrees; the others reach 140 and 235).
    EXPECT_EQ(p.g().shortest(), 0u);
}

// The phases and bearings point the pattern where the rule says: two towers a quarter wave
// apart on an east-west line, the eastern one lagging by 90 degrees, form a cardioid whose
// maximum is toward the east (azimuth 90, clockwise from true north) and whose null is west.
TEST(TheoreticalPattern, PhaseAndBearingPointThePattern)
{
    const std::vector<tower> cardioid = {{"W", 1.0, 0.0, 0.0, 0.0, array::typical(90)},
                                         {"E", 1.0, -90.0, 90.0, 90.0, array::typical(90)}};
    const array::theoretical_pattern p(cardioid, 100.0);
    EXPECT_NEAR(p.field(90.0, 0.0), 200.0, 1e-9);
    EXPECT_NEAR(p.field(270.0, 0.0), 0.0, 1e-9);
    EXPECT_NEAR(p.field(0.0, 0.0), 100.0 * std::sqrt(2.0), 1e-9);
    // Two towers in phase a half wave apart on a north-south line: nulls north and south.
    const std::vector<tower> broadside = {{"S", 1.0, 0.0, 90.0, 180.0, array::typical(90)},
                                          {"N", 1.0, 0.0, 90.0, 0.0, array::typical(90)}};
    const array::theoretical_pattern b(broadside, 100.0);
    EXPECT_NEAR(b.field(0.0, 0.0), 0.0, 1e-9);
    EXPECT_NEAR(b.field(180.0, 0.0), 0.0, 1e-9);
    EXPECT_NEAR(b.field(90.0, 0.0), 200.0, 1e-9);
    // Overhead the spacing no longer matters: at 60 degrees the path difference halves.
    EXPECT_NEAR(b.field(0.0, 60.0),
                200.0 * std::fabs(std::cos(M_PI / 4.0)) *
                    array::vertical_characteristic(array::typical(90))(60.0),
                1e-9);
}

struct WidthCase {
    const char* name;
    std::vector<tower> towers;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class RmsOverAzimuth : public ::testing::TestWithParam<WidthCase> {};

// The trapezoid rule over equally spaced azimuths is the closed form's to rounding, for the
// rule's array and for arrays too wide for a point every degree to serve.
TEST_P(RmsOverAzimuth, IsTheBesselClosedForm)
{
    const array::theoretical_pattern p(GetParam().towers, 250.0);
    for (double el : {0.0, 10.0, 30.0, 60.0, 80.0}) {
        const double expected = array_closed_forms::bessel_mean_square(p, el);
        EXPECT_NEAR(p.at_elevation(el).mean_square(), expected, 1e-11 * expected) << el << " degrees";
    }
}

INSTANTIATE_TEST_SUITE_P(Arrays, RmsOverAzimuth,
                         ::testing::Values(WidthCase{"rule_example", rule_arrays::three_tower_in_line()},
                                           WidthCase{"six_towers_three_wavelengths_long",
                                                     array_closed_forms::six_towers()},
                                           WidthCase{"six_towers_sixty_wavelengths_long",
                                                     array_closed_forms::six_towers(20.0)}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Q: the power's floor uses 1 kW below 1 kW; the RSS's share wins for a large pattern; a Q given
// is taken at the horizon and scaled by g(theta) above it.
TEST(StandardPattern, QAtItsLimits)
{
    EXPECT_DOUBLE_EQ(array::standard_q_at_horizon(100.0, 0.25), 10.0);
    EXPECT_DOUBLE_EQ(array::standard_q_at_horizon(100.0, 1.0), 10.0);
    EXPECT_DOUBLE_EQ(array::standard_q_at_horizon(100.0, 4.0), 20.0);
    EXPECT_DOUBLE_EQ(array::standard_q_at_horizon(2000.0, 4.0), 50.0);

    const std::vector<tower> towers = rule_arrays::three_tower_in_line();
    const array::standard_pattern given(array::theoretical_pattern(towers, 323.6), 5.0, 40.0);
    EXPECT_TRUE(given.q_given());
    EXPECT_DOUBLE_EQ(given.q_at_horizon(), 40.0);
    EXPECT_DOUBLE_EQ(given.at_elevation(60.0).q(),
                     40.0 * array::vertical_characteristic(array::typical(120))(60.0));
}

struct GCase {
    const char* name;
    std::vector<tower> towers;
    std::size_t shortest;
    bool over_half_wave;
    double g_at_zenith;
};

void PrintTo(const GCase& c, std::ostream* os) { *os << c.name; }

class GCharacteristic : public ::testing::TestWithParam<GCase> {};

// g(theta) is the shortest element's f(theta), by apparent height; over 180 degrees it keeps a
// floor of 0.25 / 1.030776 overhead and is 1 at the horizon.
TEST_P(GCharacteristic, ShortestElementAndHalfWaveForm)
{
    const GCase& c = GetParam();
    const array::g_characteristic g(c.towers);
    EXPECT_EQ(g.shortest(), c.shortest);
    EXPECT_EQ(g.over_half_wave(), c.over_half_wave);
    EXPECT_NEAR(g(0.0), 1.0, 1e-6);
    EXPECT_NEAR(g(90.0), c.g_at_zenith, 1e-9);
    const array::vertical_characteristic f(c.towers[c.shortest].el);
    const double expected =
        c.over_half_wave ? std::sqrt(f(40.0) * f(40.0) + 0.0625) / 1.030776 : f(40.0);
    EXPECT_DOUBLE_EQ(g(40.0), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, GCharacteristic,
    ::testing::Values(
        GCase{"rule_example_typical_120_shortest", rule_arrays::three_tower_in_line(), 0, false, 0.0},
        GCase{"top_loaded_shorter_by_apparent_height",
              {{"", 1, 0, 0, 0, array::typical(150)}, {"", 1, 0, 90, 0, array::top_loaded(100, 30)}},
              1,
              false,
              0.0},
        GCase{"shortest_exactly_half_wave",
              {{"", 1, 0, 0, 0, array::typical(180)}, {"", 1, 0, 90, 0, array::typical(200)}},
              0,
              false,
              0.0},
        GCase{"shortest_over_half_wave",
              {{"", 1, 0, 0, 0, array::typical(190)}, {"", 1, 0, 90, 0, array::typical(200)}},
              0,
              true,
              0.25 / 1.030776},
        GCase{"sectionalized_shortest_over_half_wave_by_its_whole_height",
              {{"", 1, 0, 0, 0, array::sectionalized(100, 10, 185, 0)},
               {"", 1, 0, 90, 0, array::typical(200)}},
              0,
              true,
              0.25 / 1.030776}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct ArrayFaultCase {
    const char* name;
    std::vector<tower> towers;
    const char* names;
};

void PrintTo(const ArrayFaultCase& c, std::ostream* os) { *os << c.name; }

class ArrayFault : public ::testing::TestWithParam<ArrayFaultCase> {};

TEST_P(ArrayFault, IsRefusedNamingTheTower)
{
    const std::optional<std::string> why = array::fault(GetParam().towers);
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find(GetParam().names), std::string::npos) << *why;
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, ArrayFault,
    ::testing::Values(
        ArrayFaultCase{"no_towers", {}, "no towers"},
        ArrayFaultCase{"second_tower_too_short",
                       {{"N", 1, 0, 0, 0, array::typical(90)}, {"S", 1, 0, 90, 180, array::typical(0)}},
                       "tower 2 (S): the height G (0 degrees) is not above 0"},
        ArrayFaultCase{"negative_field_ratio",
                       {{"", -1, 0, 0, 0, array::typical(90)}},
                       "tower 1: the field ratio"},
        ArrayFaultCase{"negative_spacing",
                       {{"", 1, 0, -90, 0, array::typical(90)}},
                       "tower 1: the spacing"},
        // Where the rule's arrays end: ten wavelengths from the reference point, a turn of phase.
        ArrayFaultCase{"spacing_beyond_ten_wavelengths",
                       {{"", 1, 0, 0, 0, array::typical(90)}, {"", 1, 0, 3600.5, 0, array::typical(90)}},
                       "tower 2: the spacing is beyond 3600 degrees"},
        ArrayFaultCase{"huge_spacing",
                       {{"", 1, 0, 0, 0, array::typical(90)}, {"", 1, 0, 1e20, 0, array::typical(90)}},
                       "tower 2: the spacing is beyond"},
        ArrayFaultCase{"phase_beyond_a_turn",
                       {{"", 1, 0, 0, 0, array::typical(90)}, {"", 1, -360.5, 90, 0, array::typical(90)}},
                       "tower 2: the phase is beyond 360 degrees"},
        ArrayFaultCase{"nothing_radiates",
                       {{"", 0, 0, 0, 0, array::typical(90)}, {"", 0, 0, 90, 0, array::typical(90)}},
                       "every tower's field ratio is 0"},
        ArrayFaultCase{"opposite_phases_at_one_place",
                       {{"", 1, 0, 0, 0, array::typical(90)}, {"", 1, 180, 0, 0, array::typical(120)}},
                       "the towers' fields cancel in the horizontal plane"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ArrayFault, TheBoundsThemselvesAreSound)
{
    EXPECT_FALSE(array::fault({{"", 1, -360, 0, 0, array::typical(90)},
                               {"", 1, 360, array::max_spacing_deg, 360, array::typical(90)}}));
}

// An array past the bounds, made without asking for its fault, costs no more than the bounds'
// counts: a spacing of 1e20 degrees asked for a table of azimuths and nodes past the memory
// (std::length_error, the program aborted) and its count overflowed an int.
TEST(ArrayFault, AnArrayPastTheBoundsStillAllocatesWithinThem)
{
    const std::vector<tower> towers = {{"", 1, 0, 0, 0, array::typical(90)},
                                       {"", 1, 0, 1e20, 0, array::typical(1e5)}};
    EXPECT_NO_THROW({
        const array::power_sizing sized = array::size_from_power(towers, 5.0);
        (void)sized;
    });
}

} // namespace

} // namespace array_pattern_tests
