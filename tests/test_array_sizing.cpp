// Sizing a pattern: k from the RMS, k from the power with the rule's one-ohm losses (a quarter-wave
// tower's field at 1 kW, the hemisphere's integral against a fine integration of the Bessel closed
// form, the power under 1 kW), and the RMS's limits of the class minimum and the power.
#include "array/sizing.h"

#include "support/array_closed_forms.h"
#include "support/rule_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace array_sizing_tests {

namespace {

using array::tower;
using rule_arrays::shown;

std::vector<tower> one_tower(array::element e) { return {{"", 1.0, 0.0, 0.0, 0.0, e}}; }

// A 90-degree tower at 1 kW with one ohm at its base radiates 309.5 mV/m at 1 km; its radiation
// resistance at the base is 36.6 ohms, and without the ohm it would radiate 313.7 mV/m.
TEST(SizeFromPower, QuarterWaveTowerAtOneKilowatt)
{
    const std::vector<tower> tower = one_tower(array::typical(90));
    const array::power_sizing s = array::size_from_power(tower, 1.0);
    EXPECT_EQ(shown(s.rms_mv_m, 1), "309.5");
    EXPECT_NEAR(s.radiated_w + s.loss_w, 1000.0, 1e-9);
    const array::theoretical_pattern sized(tower, s.k);
    const double base_current = array::loss_currents_a(sized)[0];
    EXPECT_EQ(shown(s.radiated_w / (base_current * base_current), 1), "36.6");
    EXPECT_NEAR(s.loss_w, base_current * base_current * 1.0, 1e-9);
    const double lossless_k =
        std::sqrt(1000.0 / array::radiated_power_w(array::theoretical_pattern(tower, 1.0)));
    EXPECT_EQ(shown(lossless_k, 1), "313.7");
}

// A short tower radiates as a short dipole over ground, cos(theta): 1 kW gives
// sqrt(1000 eta0 3 / (4 pi)) mV/m, some 300, with no loss; its base current, the largest on it,
// is then large enough that the one ohm takes most of the power.
TEST(SizeFromPower, ShortTowerIsTheShortDipoleLimit)
{
    const std::vector<tower> tower = one_tower(array::typical(2.0));
    const double lossless =
        std::sqrt(1000.0 / array::radiated_power_w(array::theoretical_pattern(tower, 1.0)));
    EXPECT_NEAR(lossless, std::sqrt(1000.0 * array::free_space_impedance_ohm * 3.0 / (4.0 * M_PI)),
                0.01);
    const array::power_sizing s = array::size_from_power(tower, 1.0);
    EXPECT_GT(s.loss_w, s.radiated_w);
}

// Simpson's rule in theta over the hemisphere of the Bessel form's mean square, cos(theta) dtheta.
double fine_radiated_power_w(const array::theoretical_pattern& p)
{
    const int n = 4000;
    const double h = (M_PI / 2.0) / n;
    double sum = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double t = i * h;
        const double weight = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        sum += weight * array_closed_forms::bessel_mean_square(p, t * 180.0 / M_PI) * std::cos(t);
    }
    return 2.0 * M_PI / array::free_space_impedance_ohm * sum * h / 3.0;
}

struct ArrayCase {
    const char* name;
    std::vector<tower> towers;
};

void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }

class HemispherePower : public ::testing::TestWithParam<ArrayCase> {};

// The quadrature in sin(theta) over the trapezoid rule's azimuthal means is the fine integration
// of the closed form, for a single tower, the rule's array and arrays wider and taller.
TEST_P(HemispherePower, IsAFineIntegrationOfTheClosedForm)
{
    const array::theoretical_pattern p(GetParam().towers, 100.0);
    const double expected = fine_radiated_power_w(p);
    EXPECT_NEAR(array::radiated_power_w(p), expected, 1e-9 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, HemispherePower,
    ::testing::Values(ArrayCase{"quarter_wave_tower", one_tower(array::typical(90))},
                      ArrayCase{"over_half_wave_tower", one_tower(array::typical(225))},
                      ArrayCase{"rule_example", rule_arrays::three_tower_in_line()},
                      ArrayCase{"six_towers_three_wavelengths_long", array_closed_forms::six_towers()},
                      ArrayCase{"six_towers_twelve_wavelengths_long",
                                array_closed_forms::six_towers(4.0)}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The rule's example: at 5 kW its 685 mV/m lies between the class B minimum of the rule in force
// and the most the power allows; the sizing's k is the one that gives the RMS it reports.
TEST(SizeFromPower, RuleExampleLiesBetweenItsLimits)
{
    const std::vector<tower> towers = rule_arrays::three_tower_in_line();
    const array::power_sizing s = array::size_from_power(towers, rule_arrays::three_tower_power_kw);
    EXPECT_NEAR(array::k_for_rms(towers, s.rms_mv_m), s.k, 1e-9 * s.k);
    EXPECT_NEAR(s.radiated_w + s.loss_w, 5000.0, 1e-6);
    const double minimum = array::class_minimum_rms(antenna::class_bd, antenna::rule::since_2016, 5.0);
    EXPECT_TRUE(array::rms_within(rule_arrays::three_tower_rms, minimum, s.rms_mv_m));
    EXPECT_FALSE(array::rms_within(s.rms_mv_m * 1.001, minimum, s.rms_mv_m));
    EXPECT_FALSE(array::rms_within(minimum * 0.999, minimum, s.rms_mv_m));
    // Either bound itself is within.
    EXPECT_TRUE(array::rms_within(s.rms_mv_m, minimum, s.rms_mv_m));
    EXPECT_TRUE(array::rms_within(minimum, minimum, s.rms_mv_m));
}

// Under 1 kW the power sizes the pattern as it is (only Q takes 1 kW for less), and the class
// minimum falls with its root: a quarter of the power, half the field.
TEST(SizeFromPower, PowerUnderOneKilowatt)
{
    const std::vector<tower> towers = rule_arrays::three_tower_in_line();
    const array::power_sizing full = array::size_from_power(towers, 1.0);
    const array::power_sizing quarter = array::size_from_power(towers, 0.25);
    EXPECT_NEAR(quarter.k, full.k / 2.0, 1e-9 * full.k);
    for (int c = 0; c < antenna::class_count; ++c) {
        const auto cls = antenna::station_class(c);
        EXPECT_NEAR(array::class_minimum_rms(cls, antenna::rule::of_1991, 0.25),
                    antenna::min_field(cls, antenna::rule::of_1991) / 2.0, 1e-9);
    }
}

} // namespace

} // namespace array_sizing_tests
