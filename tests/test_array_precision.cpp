// The precision warnings of 47 CFR 73.150(b)(6): each value given just within its precision
// passes, just beyond it warns naming the value, and a value's decimal rounding on its way into a
// double is not mistaken for precision.
#include "array/precision.h"

#include "support/rule_arrays.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace array_precision_tests {

namespace {

using array::tower;

struct PrecisionCase {
    const char* name;
    std::function<void(std::vector<tower>&)> change; // to the rule's array, on its second tower
    std::optional<double> rms;
    const char* warning;   // a part of the one warning expected, or nullptr for none
    std::size_t names = 1; // the tower it names: the second, or the whole array for the RMS
};

void PrintTo(const PrecisionCase& c, std::ostream* os) { *os << c.name; }

class PrecisionWarning : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(PrecisionWarning, WarnsOfWhatIsBeyondThePrecision)
{
    const PrecisionCase& c = GetParam();
    std::vector<tower> towers = rule_arrays::three_tower_in_line();
    c.change(towers);
    const std::vector<array::precision_warning> w = array::precision_warnings(towers, c.rms);
    if (!c.warning) {
        EXPECT_TRUE(w.empty()) << w.front().text;
        return;
    }
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].text.find(c.warning), std::string::npos) << w[0].text;
    EXPECT_EQ(w[0].tower, c.names);
}

auto unchanged = [](std::vector<tower>&) {};

INSTANTIATE_TEST_SUITE_P(
    Values, PrecisionWarning,
    ::testing::Values(
        PrecisionCase{"rule_example_as_given", unchanged, 685.0, nullptr},
        PrecisionCase{"field_ratio_three_figures",
                      [](std::vector<tower>& given) { given[1].field_ratio = 0.123; },
                      {},
                      nullptr},
        PrecisionCase{"field_ratio_four_figures",
                      [](std::vector<tower>& given) { given[1].field_ratio = 1.891; },
                      {},
                      "field ratio 1.891 has more than the 3 significant figures"},
        PrecisionCase{"small_field_ratio_four_figures",
                      [](std::vector<tower>& given) { given[1].field_ratio = 0.01234; },
                      {},
                      "field ratio 0.01234"},
        PrecisionCase{
            "phase_tenths", [](std::vector<tower>& given) { given[1].phase_deg = -128.3; }, {}, nullptr},
        PrecisionCase{"phase_hundredths",
                      [](std::vector<tower>& given) { given[1].phase_deg = -128.55; },
                      {},
                      "phase -128.55 degrees is finer than the 0.1 degree"},
        PrecisionCase{"spacing_hundredths",
                      [](std::vector<tower>& given) { given[1].spacing_deg = 110.05; },
                      {},
                      "spacing 110.05"},
        PrecisionCase{"orientation_hundredths",
                      [](std::vector<tower>& given) { given[1].orientation_deg = 284.99; },
                      {},
                      "orientation 284.99"},
        PrecisionCase{"height_hundredths",
                      [](std::vector<tower>& given) { given[1].el.height_deg = 120.25; },
                      {},
                      "height A 120.25"},
        PrecisionCase{"top_loading_hundredths",
                      [](std::vector<tower>& given) { given[1].el.top_loading_deg = 20.01; },
                      {},
                      "top loading B 20.01"},
        PrecisionCase{"rms_four_figures", unchanged, 685.2, nullptr},
        PrecisionCase{"rms_five_figures", unchanged, 685.25,
                      "theoretical RMS 685.25 mV/m has more than the 4",
                      array::precision_warning::whole_array}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A sectionalized tower's upper section is checked too, and every warning is given, in order.
TEST(PrecisionWarning, EveryWarningInOrder)
{
    std::vector<tower> towers = rule_arrays::three_tower_in_line();
    towers[0].phase_deg = 1.25;
    towers[2].el.upper_height_deg = 220.04;
    towers[2].el.upper_top_loading_deg = 15.55;
    const std::vector<array::precision_warning> w = array::precision_warnings(towers, 685.123);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].tower, 0u);
    EXPECT_NE(w[1].text.find("upper height C 220.04"), std::string::npos);
    EXPECT_NE(w[2].text.find("upper top loading D 15.55"), std::string::npos);
    EXPECT_EQ(w[3].tower, array::precision_warning::whole_array);
}

} // namespace

} // namespace array_precision_tests
