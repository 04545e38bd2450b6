// The elements of an array: the rule's sample values of f(theta), the closed forms against the far
// field of each assumed current integrated here along the tower, the limits (the zenith, a tower
// about 180 degrees and over it, a short one), the current where the loss is lumped, and the
// elements refused.
#include "array/element.h"

#include "support/rule_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace array_element_tests {

namespace {

using array::element;
using rule_arrays::shown;

struct SampleCase {
    const char* name;
    element el;
    const char* at_0;
    const char* at_30;
    const char* at_60;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class RuleSample : public ::testing::TestWithParam<SampleCase> {};

// 73.160(d): the rule's own values, to its four decimals.
TEST_P(RuleSample, MatchesTheRulesFourDecimals)
{
    const SampleCase& c = GetParam();
    const array::vertical_characteristic f(c.el);
    EXPECT_EQ(shown(f(0.0), 4), c.at_0);
    EXPECT_EQ(shown(f(30.0), 4), c.at_30);
    EXPECT_EQ(shown(f(60.0), 4), c.at_60);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, RuleSample,
    ::testing::Values(SampleCase{"typical_120", array::typical(120), "1.0000", "0.7698", "0.3458"},
                      SampleCase{"top_loaded_120_20", array::top_loaded(120, 20), "1.0000", "0.7364",
                                 "0.2960"},
                      SampleCase{"sectionalized_120_20_220_15", array::sectionalized(120, 20, 220, 15),
                                 "1.0000", "0.5930", "0.1423"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The current along the tower, relative to I0, at z radians above the base, as the rule assumes
// it; and the tower's top.
struct assumed_current {
    std::function<double(double)> at;
    double top;
};

assumed_current current_of(const element& e)
{
    const double r = M_PI / 180.0;
    const double a = e.height_deg * r, b = e.top_loading_deg * r;
    switch (e.kind) {
    case array::element_kind::typical: return {[a](double z) { return std::sin(a - z); }, a};
    case array::element_kind::top_loaded: return {[a, b](double z) { return std::sin(a + b - z); }, a};
    case array::element_kind::sectionalized: {
        const double c = e.upper_height_deg * r, h = c + e.upper_top_loading_deg * r, dp = h - a;
        return {[a, b, h, dp](double z) {
                    return z <= a ? std::sin(dp) * std::sin(a + b - z) : std::sin(b) * std::sin(h - z);
                },
                c};
    }
    }
    return {};
}

// Simpson's rule over [lo, hi], on a smooth integrand (the sectionalized current is integrated
// section by section, its kink at A between them).
double simpson(const std::function<double(double)>& g, double lo, double hi, int n = 4000)
{
    const double h = (hi - lo) / n;
    double sum = g(lo) + g(hi);
    for (int i = 1; i < n; ++i)
        sum += g(lo + i * h) * (i % 2 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

double integrated(const assumed_current& i, const element& e, double elevation_deg)
{
    const double t = elevation_deg * M_PI / 180.0, s = std::sin(t);
    auto g = [&](double z) { return i.at(z) * std::cos(z * s); };
    const double a = e.height_deg * M_PI / 180.0;
    // Over a perfect ground the image doubles the integral; the field is 60 I0 cos(theta) times it.
    if (e.kind == array::element_kind::sectionalized)
        return std::cos(t) * (simpson(g, 0.0, a) + simpson(g, a, i.top));
    return std::cos(t) * simpson(g, 0.0, i.top);
}

struct ElementCase {
    const char* name;
    element el;
};

void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.name; }

class AssumedCurrent : public ::testing::TestWithParam<ElementCase> {};

// The closed forms are the far fields of the currents: integrated along the tower here, each
// elevation's field over the horizon's is f(theta).
TEST_P(AssumedCurrent, ClosedFormIsTheCurrentsFarField)
{
    const element& e = GetParam().el;
    const array::vertical_characteristic f(e);
    const assumed_current i = current_of(e);
    const double horizon = integrated(i, e, 0.0);
    for (double el : {5.0, 17.0, 30.0, 45.0, 60.0, 75.0, 88.0})
        EXPECT_NEAR(f(el), integrated(i, e, el) / horizon, 1e-9) << el << " degrees";
    // And the field of one ampere of I0 in the horizontal plane is 60 times the integral.
    EXPECT_NEAR(f.horizontal_field_per_ampere(), 60.0 * horizon, 1e-9 * std::fabs(60.0 * horizon));
}

// The rule puts the loss at the base of an element under 90 degrees, at the current loop of any
// other: the largest current on it, found here by walking the tower.
TEST_P(AssumedCurrent, LossCurrentIsAtTheBaseOrTheLoop)
{
    const element& e = GetParam().el;
    const array::vertical_characteristic f(e);
    const assumed_current i = current_of(e);
    double largest = 0.0;
    for (int k = 0; k <= 20000; ++k)
        largest = std::max(largest, std::fabs(i.at(i.top * k / 20000.0)));
    const double at_loss = array::apparent_height_deg(e) < 90.0 ? std::fabs(i.at(0.0)) : largest;
    EXPECT_NEAR(f.loss_current_per_field() * std::fabs(f.horizontal_field_per_ampere()), at_loss, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, AssumedCurrent,
    ::testing::Values(
        ElementCase{"short_typical_30", array::typical(30)},
        ElementCase{"quarter_wave_typical_90", array::typical(90)},
        ElementCase{"typical_120", array::typical(120)},
        ElementCase{"just_under_half_wave_179_9", array::typical(179.9)},
        ElementCase{"half_wave_typical_180", array::typical(180)},
        ElementCase{"over_half_wave_typical_225", array::typical(225)},
        ElementCase{"top_loaded_120_20", array::top_loaded(120, 20)},
        ElementCase{"short_top_loaded_40_30", array::top_loaded(40, 30)},
        ElementCase{"top_loaded_loop_at_the_top_30_100", array::top_loaded(30, 100)},
        ElementCase{"sectionalized_120_20_220_15", array::sectionalized(120, 20, 220, 15)},
        ElementCase{"short_sectionalized_40_10_70_10", array::sectionalized(40, 10, 70, 10)},
        ElementCase{"sectionalized_without_loading_90_0_200_0", array::sectionalized(90, 0, 200, 0)}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The limits: 0 at the zenith (where numerator and cos theta both vanish), and approaching it
// smoothly; a short tower's pattern is cos theta; nothing jumps as a tower passes 180 degrees.
TEST(VerticalCharacteristic, Limits)
{
    for (const element& e : {array::typical(120), array::top_loaded(120, 20),
                             array::sectionalized(120, 20, 220, 15), array::typical(250)}) {
        const array::vertical_characteristic f(e);
        EXPECT_EQ(f(90.0), 0.0);
        EXPECT_LT(std::fabs(f(89.9999)), 1e-5);
        EXPECT_TRUE(std::isfinite(f(89.9999999)));
    }
    const array::vertical_characteristic short_tower(array::typical(1.0));
    for (double el : {10.0, 45.0, 80.0})
        EXPECT_NEAR(short_tower(el), std::cos(el * M_PI / 180.0), 1e-4) << el;
    for (double el : {20.0, 50.0}) {
        const double below = array::vertical_characteristic(array::typical(179.99))(el);
        const double at = array::vertical_characteristic(array::typical(180.0))(el);
        const double above = array::vertical_characteristic(array::typical(180.01))(el);
        EXPECT_NEAR(below, at, 1e-4);
        EXPECT_NEAR(above, at, 1e-4);
    }
    // A top-loaded element without top loading is the typical one.
    EXPECT_DOUBLE_EQ(array::vertical_characteristic(array::top_loaded(120, 0))(37.0),
                     array::vertical_characteristic(array::typical(120))(37.0));
}

// A sectionalized element whose lower section's current runs on into the upper one unbroken
// (B = C + D - A, so G = H) is the top-loaded element of height C with top loading D.
TEST(VerticalCharacteristic, UnbrokenSectionalizedCurrentIsTopLoaded)
{
    struct {
        double a, c, d;
    } towers[] = {{120, 220, 15}, {60, 150, 0}, {100, 190, 30}};
    for (const auto& t : towers) {
        const array::vertical_characteristic sectioned(
            array::sectionalized(t.a, t.c + t.d - t.a, t.c, t.d));
        const array::vertical_characteristic loaded(array::top_loaded(t.c, t.d));
        for (double el : {0.0, 25.0, 50.0, 70.0})
            EXPECT_NEAR(sectioned(el), loaded(el), 1e-12)
                << t.a << " " << t.c << " " << t.d << " at " << el;
    }
}

struct FaultCase {
    const char* name;
    element el;
    const char* names; // a part of the message
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ElementFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ElementFault, IsRefusedSayingWhy)
{
    const std::optional<std::string> why = array::fault(GetParam().el);
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find(GetParam().names), std::string::npos) << *why;
}

INSTANTIATE_TEST_SUITE_P(
    Elements, ElementFault,
    ::testing::Values(FaultCase{"zero_height", array::typical(0), "height G (0 degrees) is not above 0"},
                      FaultCase{"negative_top_loading", array::top_loaded(100, -5), "top loading B"},
                      FaultCase{"upper_section_below_lower", array::sectionalized(120, 20, 110, 15),
                                "upper section's height C (110 degrees) is not above"},
                      FaultCase{"negative_upper_top_loading", array::sectionalized(120, 20, 220, -1),
                                "top loading D"},
                      FaultCase{"full_wave_radiates_nothing_horizontally", array::typical(360),
                                "radiates no field in the horizontal plane"},
                      FaultCase{"not_a_number", array::typical(std::nan("")), "not a number"},
                      // Beyond a wavelength, where the rule's arrays end: 1e308 degrees asked
                      // for nodes past the memory and aborted.
                      FaultCase{"taller_than_a_wavelength", array::typical(360.5), "beyond 360 degrees"},
                      FaultCase{"huge_height", array::typical(1e308), "beyond 360 degrees"},
                      FaultCase{"huge_top_loading", array::top_loaded(100, 1e308), "beyond 360 degrees"},
                      FaultCase{"huge_upper_section", array::sectionalized(120, 20, 1e20, 15),
                                "beyond 360 degrees"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ElementFault, SoundElementsHaveNone)
{
    for (const element& e : {array::typical(90), array::top_loaded(120, 0), array::top_loaded(120, 20),
                             array::sectionalized(120, 20, 220, 15), array::typical(359)})
        EXPECT_FALSE(array::fault(e).has_value());
}

} // namespace

} // namespace array_element_tests
