// The array's exhibit: a well-formed standalone document, titled as the rule names the pattern,
// with the RMS figures and the RSS on the page, the augmented sectors marked and their standard
// pattern broken, the towers and the exhibit line; and the polar scale's divisions.
#include "plot/array_svg.h"

#include "array/sizing.h"

#include "support/rule_arrays.h"
#include "support/xml_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace plot_array_svg_tests {

namespace {

// The theoretical pattern is scaled by k_for_rms so that its RMS is three_tower_rms; the standard
// pattern is then made from it and the power. The page tests share this array, so their expected
// figures change with it.
array::standard_pattern rule_example()
{
    const std::vector<array::tower> towers = rule_arrays::three_tower_in_line();
    return array::standard_pattern(
        array::theoretical_pattern(towers, array::k_for_rms(towers, rule_arrays::three_tower_rms)),
        rule_arrays::three_tower_power_kw);
}

// The search resumes one character after each match, so overlapping matches count too. An empty
// search text would match at every position.
int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The label holds '&', '<' and '>' so that a page which fails to escape them is not well-formed.
// The version and date are fixed, which keeps the expected exhibit line the same on any day and
// for any build.
const plot::exhibit about{"varnok 1.0", "2026-12-30", "K&B <1>"};

TEST(ArraySvg, StandardPatternPage)
{
    std::ostringstream out;
    ASSERT_TRUE(plot::write_array_svg(out, rule_example(), 0.0, about));
    const std::string svg = out.str();
    EXPECT_EQ(xml_check::fault(svg), "");
    EXPECT_NE(svg.find("<title>Standard Horizontal Plane Pattern</title>"), std::string::npos);
    // The figures on the page agree with one another: 1.05 times the square root of 685.00 squared
    // plus 22.36 squared is 719.63.
    EXPECT_NE(svg.find(">719.63 mV/m</text>"), std::string::npos) << "the standard RMS";
    EXPECT_NE(svg.find(">685.00 mV/m</text>"), std::string::npos) << "the theoretical RMS";
    EXPECT_NE(svg.find(">763.83 mV/m</text>"), std::string::npos) << "the RSS";
    EXPECT_NE(svg.find(">22.36 mV/m</text>"), std::string::npos) << "Q";
    EXPECT_EQ(count_of(svg, "class=\"tower\""), 3);
    EXPECT_EQ(count_of(svg, "id=\"pattern\""), 1);
    // This pattern has no augmentation, so the group for the sectors must be absent, not merely
    // empty.
    EXPECT_EQ(count_of(svg, "augmented-sectors"), 0);
    EXPECT_NE(svg.find(
                  "id=\"exhibit\" fill=\"#555555\">Station K&amp;B &lt;1&gt;. Made by varnok 1.0 on "
                  "2026-12-30.</text>"),
              std::string::npos);
    // The rule's array falls to 0.43 mV/m at 235 degrees: its small fields get their own chart.
    EXPECT_NE(svg.find("id=\"enlarged-clip\""), std::string::npos);
}

TEST(ArraySvg, ModifiedStandardPatternPage)
{
    // Each entry is a central azimuth, a span and a field. Half the span lies on either side: 250
    // with span 10 runs from 245 to 255. That sector lies wholly inside the second one, 215 to
    // 265, so the test also covers overlapping augmentations.
    const array::augmentation_result r =
        array::augment(rule_example(), {{110, 40, 1300}, {240, 50, 52}, {250, 10, 130}});
    // The result may hold no pattern, so this must stop the test before the pattern is
    // dereferenced below.
    ASSERT_TRUE(r.pattern);
    std::ostringstream out;
    ASSERT_TRUE(plot::write_array_svg(out, *r.pattern, 0.0, about));
    const std::string svg = out.str();
    EXPECT_EQ(xml_check::fault(svg), "");
    EXPECT_NE(svg.find("<title>Modified Standard Pattern</title>"), std::string::npos);
    // The modified RMS is taken from the pattern itself and rounded to two places as on the page;
    // the RMS before augmentation, 719.63, must be shown as well.
    EXPECT_NE(svg.find(">" + rule_arrays::shown(r.pattern->rms(0.0), 2) + " mV/m</text>"),
              std::string::npos);
    EXPECT_NE(svg.find(">719.63 mV/m</text>"), std::string::npos);
    // Three sectors give three centres, two limits each, and one broken stretch of the unaugmented
    // pattern each.
    EXPECT_EQ(count_of(svg, "class=\"sector-centre\""), 3);
    EXPECT_EQ(count_of(svg, "class=\"sector-limit\""), 6);
    EXPECT_EQ(count_of(svg, "class=\"unaugmented\""), 3);
    EXPECT_NE(svg.find("A3: central azimuth 250\xC2\xB0, span 10\xC2\xB0 (245\xC2\xB0 to 255\xC2\xB0)"),
              std::string::npos);
}

TEST(ArraySvg, ElevationPageIsTitledByItsElevation)
{
    std::ostringstream out;
    // The exhibit argument is left out here, which is why no exhibit line is expected at the end.
    ASSERT_TRUE(plot::write_array_svg(out, rule_example(), 30.0));
    const std::string svg = out.str();
    EXPECT_EQ(xml_check::fault(svg), "");
    EXPECT_NE(svg.find("<title>Standard Pattern, 30\xC2\xB0 Elevation</title>"), std::string::npos);
    EXPECT_NE(svg.find(">" + rule_arrays::shown(rule_example().rms(30.0), 2) + " mV/m</text>"),
              std::string::npos);
    EXPECT_EQ(svg.find("id=\"exhibit\""), std::string::npos) << "no exhibit line when it says nothing";
}

// A single tower is the same everywhere: nothing under a tenth of its maximum to enlarge.
TEST(ArraySvg, NoEnlargedChartWithoutSmallFields)
{
    const array::standard_pattern one(
        array::theoretical_pattern({{"", 1.0, 0.0, 0.0, 0.0, array::typical(90)}}, 300.0), 1.0);
    std::ostringstream out;
    ASSERT_TRUE(plot::write_array_svg(out, one, 0.0));
    EXPECT_EQ(xml_check::fault(out.str()), "");
    // The bare name is searched for, without id=, so a leftover reference to the clip would fail
    // as well as the clip itself.
    EXPECT_EQ(out.str().find("enlarged-clip"), std::string::npos);
}

// The page tests rely on this checker, so it is tested too. The first text is well-formed; the
// others have, in order, crossed tags, a bare ampersand, an unquoted attribute, a '<' inside an
// attribute value, an element left open and two root elements.
TEST(XmlCheck, FindsTheFaultsItLooksFor)
{
    EXPECT_EQ(xml_check::fault("<?xml version=\"1.0\"?>\n<a x=\"1\"><b/>t&amp;</a>\n"), "");
    EXPECT_NE(xml_check::fault("<a><b></a></b>"), "");
    EXPECT_NE(xml_check::fault("<a>K&B</a>"), "");
    EXPECT_NE(xml_check::fault("<a x=1></a>"), "");
    EXPECT_NE(xml_check::fault("<a x=\"<\"></a>"), "");
    EXPECT_NE(xml_check::fault("<a>"), "");
    EXPECT_NE(xml_check::fault("<a/><b/>"), "");
}

// A largest field, and the division and rim expected for it.
struct ScaleCase {
    const char* name;
    double largest, step, outer;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class PolarScale : public ::testing::TestWithParam<ScaleCase> {};

// The rim is the least multiple of a division of 1, 2, 2.5 or 5 times a power of ten that holds
// the largest field in 4 to 10 rings.
TEST_P(PolarScale, LargestScaleOfRoundDivisions)
{
    const ScaleCase& c = GetParam();
    const plot::polar_scale s = plot::polar_scale_for(c.largest);
    // The comparison allows a few units in the last place, since steps such as 0.05 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(s.step, c.step);
    EXPECT_DOUBLE_EQ(s.outer, c.outer);
}

// For 1299.42, divisions of 200 give 7 rings and a rim of 1400, while 250 would need 1500 and 500
// only 3 rings. At 1000 the divisions 100, 200 and 250 all end on the same rim, and the largest of
// them is expected. A field of zero still gets a usable scale, four rings of 0.25.
INSTANTIATE_TEST_SUITE_P(Fields, PolarScale,
                         ::testing::Values(ScaleCase{"rule_example_modified", 1299.42, 200, 1400},
                                           ScaleCase{"single_tower", 315.17, 50, 350},
                                           ScaleCase{"tenth_of_a_lobe", 87.32, 10, 90},
                                           ScaleCase{"a_division_of_two_and_a_half", 2240, 250, 2250},
                                           ScaleCase{"exactly_on_a_ring", 1000, 250, 1000},
                                           ScaleCase{"small_fields", 0.43, 0.05, 0.45},
                                           ScaleCase{"nothing", 0.0, 0.25, 1.0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

} // namespace

} // namespace plot_array_svg_tests
