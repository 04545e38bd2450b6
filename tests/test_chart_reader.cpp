// Chart reading without the screen: the readings of both charts between and on their entries,
// how each reading comes about (starting entry, corrections, depth), the tie-breaks, the flat
// class C stretch, the monotone cubic, and the reading rule that keeps every reading on the
// chart's curve at the points where it once left it. test_chart_sweeps.cpp checks the rule as
// properties over dense sweeps of every curve.
#include "antenna/chart_reader.h"
#include "support/chart_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace chart_reader_tests {

using antenna::chart_reading;
using antenna::reading_end;
using antenna::reading_method;

using namespace chart_curves;

namespace {

constexpr int unchecked = -1;

struct ReadingCase {
    curve on;
    double x;
    double expected; // to four decimals
    int start;       // index of the starting entry
    int corrections; // or unchecked
    int levels;      // or unchecked
    double tableau;  // the tableau's own result where the rule reads the cubic, or unchecked
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << curve_name(c.on) << " at " << c.x; }

class ChartReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ChartReading, GivesTheChartValue)
{
    const ReadingCase& c = GetParam();
    chart_reading r = read(c.on, c.x);
    EXPECT_NEAR(r.value, c.expected, 0.00005);
    EXPECT_EQ(r.start, c.start);
    if (c.corrections != unchecked) {
        EXPECT_EQ(r.corrections, c.corrections);
    }
    if (c.levels != unchecked) {
        EXPECT_EQ(r.levels, c.levels);
    }
    EXPECT_EQ(r.end, reading_end::early_stop);
    EXPECT_FALSE(r.guarded);
    if (c.tableau == unchecked) {
        EXPECT_EQ(r.method, reading_method::tableau); // the rule leaves these readings as they are
    } else {
        EXPECT_EQ(r.method, reading_method::cubic);
        EXPECT_NEAR(r.tableau, c.tableau, 0.00005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BetweenEntries, ChartReading,
    ::testing::Values(
        // Starts at 0.275 and extrapolates down from above: 311.5, -1.077177, +0.011139.
        ReadingCase{fig8, 0.27, 310.4340, 9, 2, 3, unchecked},
        ReadingCase{fig8, 0.2125, 296.8127, 6, 2, 3, unchecked},
        ReadingCase{fig8, 0.26, 308.0378, 8, 10, 11, unchecked},
        ReadingCase{class_a, 1.025, 131.4704, 9, unchecked, unchecked, unchecked},
        ReadingCase{class_bd, 1.025, 69.7358, 9, unchecked, unchecked, unchecked},
        ReadingCase{class_c, 1.025, 49.1037, 9, unchecked, unchecked, unchecked},
        ReadingCase{class_a, 0.775, 150.0000, 4, 2, 3, unchecked},
        // From index 13 or more the run grows downward first.
        ReadingCase{class_a, 1.23, 109.6651, 14, 2, 3, unchecked},
        // From the first entry the run can only grow upward (94.3595 in three corrections), from
        // the last only downward. The class B/D bracket 0.54-0.60 MHz is read by the cubic.
        ReadingCase{class_bd, 0.55, 94.3671, 0, 3, 4, 94.3595},
        ReadingCase{class_bd, 1.69, 54.9348, 23, 7, 8, unchecked}),
    [](const auto& param_info) {
        return curve_name(param_info.param.on) + "_" + std::to_string(param_info.index);
    });

// Two entries equally near as doubles: the lower one starts. From 0.75 MHz the class B/D
// tableau would have given 83.6047; from 0.70 MHz it gives 83.0559, but that bracket is read by
// the cubic, which gives 83.1161.
TEST(ChartTieBreak, TheLowerOfTwoEquallyNearEntriesStarts)
{
    ASSERT_EQ(std::fabs(0.725 - 0.70), std::fabs(0.725 - 0.75));
    chart_reading bd = antenna::read_figure_7(0.725, class_bd);
    EXPECT_EQ(bd.start, 3);
    EXPECT_NEAR(bd.tableau, 83.0559, 0.00005);
    EXPECT_EQ(bd.method, reading_method::cubic);
    EXPECT_NEAR(bd.value, 83.1161, 0.00005);

    ASSERT_EQ(std::fabs(0.625 - 0.60), std::fabs(0.625 - 0.65));
    chart_reading c = antenna::read_figure_7(0.625, class_c);
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.corrections, 1); // -1.0675, then 0.0045 stops the reading
    EXPECT_EQ(c.levels, 2);
    EXPECT_NEAR(c.value, 63.0325, 0.00005);
}

// On the flat class C stretch the differences vanish; the zero denominators must neither stop
// the arithmetic nor move the reading off 45.0, and a bracket of two equal values reads exactly
// that value.
TEST(ChartFlatStretch, ClassCStaysAtFortyFiveMetres)
{
    chart_reading r = antenna::read_figure_7(1.23, class_c);
    EXPECT_EQ(r.value, 45.0);
    EXPECT_EQ(r.start, 14);
    EXPECT_EQ(r.corrections, 0); // the first correction is zero
    EXPECT_EQ(r.levels, 1);
    EXPECT_EQ(r.end, reading_end::early_stop);
    for (double mhz : {1.2024, 1.2268, 1.3125, 1.41, 1.5375, 1.6375, 1.69})
        EXPECT_EQ(antenna::read_figure_7(mhz, class_c).value, 45.0) << mhz << " MHz";
}

struct ExactCase {
    curve on;
    double x, expected;
};

// An argument on an entry returns that entry's value bit for bit, without a tableau level.
TEST(ChartExactEntries, ReturnTheTableValue)
{
    const ExactCase cases[] = {
        {fig8, 0.25, 305.7},    {fig8, 0.05, 217.0},    {fig8, 0.625, 440.8},   {fig8, 0.15, 282.0},
        {fig8, 0.55, 406.2},    {class_a, 1.0, 133.5},  {class_bd, 1.0, 70.2},  {class_c, 1.0, 50.0},
        {class_a, 0.54, 179.0}, {class_bd, 0.54, 95.0}, {class_c, 0.54, 67.0},  {class_a, 1.70, 78.5},
        {class_bd, 1.70, 54.9}, {class_c, 1.70, 45.0},  {class_a, 0.75, 152.0},
    };
    for (const ExactCase& c : cases) {
        chart_reading r = read(c.on, c.x);
        EXPECT_EQ(r.value, c.expected) << curve_name(c.on) << " at " << c.x;
        EXPECT_EQ(r.end, reading_end::exact_hit) << curve_name(c.on) << " at " << c.x;
        EXPECT_EQ(r.method, reading_method::table_entry);
        EXPECT_EQ(r.levels, 0);
    }
    for (curve on : {fig8, class_c, class_bd, class_a})
        for (int k = 0; k < antenna::chart_points; ++k)
            EXPECT_EQ(read(on, arguments(on)[k]).value, values(on)[k])
                << curve_name(on) << " entry " << k;
}

// The tables as charted: Figure 8 rises everywhere (its entry at 0.550 wl included), the
// Figure 7 curves never rise, and the arguments ascend in the charts' steps.
TEST(ChartTables, FollowTheShapeOfTheCharts)
{
    for (int k = 0; k + 1 < antenna::chart_points; ++k) {
        EXPECT_LT(values(fig8)[k], values(fig8)[k + 1]) << "figure 8 entry " << k;
        EXPECT_NEAR(arguments(fig8)[k + 1] - arguments(fig8)[k], 0.025, 1e-12);
        EXPECT_NEAR(arguments(class_a)[k + 1] - arguments(class_a)[k], k == 0 ? 0.06 : 0.05, 1e-12);
        for (curve on : {class_c, class_bd, class_a})
            EXPECT_GE(values(on)[k], values(on)[k + 1]) << curve_name(on) << " entry " << k;
    }
    EXPECT_EQ(values(fig8)[20], 406.2);
}

// The cubic by hand at the middle of a bracket, where it is the mean of the two values plus
// h (m0 - m1) / 8 for the slopes m0, m1 at the bracket's ends.
TEST(MonotoneCubic, MiddleOfABracketAsWorkedByHand)
{
    struct CubicCase {
        curve on;
        double x, expected;
    };
    const CubicCase cases[] = {
        // Equal spacings: each slope is the harmonic mean of its two secants, 116, 536 and 392
        // mV/m per wavelength around 0.425 and 0.450: 190.7239 and 452.8276.
        {fig8, 0.4375, 350.8809},
        // At the first entry the slope is the first secant, -116.6667 m/MHz; at 0.60 MHz the
        // spacings differ (0.06 and 0.05 MHz) and weigh the secants -116.6667 and -144: -129.3111.
        {class_a, 0.57, 175.5948},
        // Flat on one side: the slope at 1.20 MHz is 0; at 1.15 MHz it is -25.7143.
        {class_c, 1.175, 45.3393},
    };
    for (const CubicCase& c : cases)
        EXPECT_NEAR(cubic(c.on, c.x), c.expected, 0.00005) << curve_name(c.on) << " at " << c.x;
}

TEST(MonotoneCubic, PassesThroughEveryEntryAndStaysFlatWhereTheCurveIs)
{
    for (curve on : {fig8, class_c, class_bd, class_a})
        for (int k = 0; k < antenna::chart_points; ++k)
            EXPECT_EQ(cubic(on, arguments(on)[k]), values(on)[k]) << curve_name(on) << " entry " << k;
    for (double mhz : {1.2001, 1.3125, 1.5, 1.6999})
        EXPECT_EQ(cubic(class_c, mhz), 45.0) << mhz << " MHz";
}

// The lists name brackets of their curves: each entry is the lower end of a bracket.
TEST(ChartRule, ListsNameBracketsOfTheirCurves)
{
    for (curve on : all_curves) {
        const antenna::curve_reading_rule& r = rule(on);
        int found = 0;
        for (int k = 0; k + 1 < antenna::chart_points; ++k)
            found += listed(on, k);
        EXPECT_EQ(found, r.cubic_count) << curve_name(on);
    }
    EXPECT_EQ(antenna::fig8_rule.shown_digit, 0.01);
    for (curve on : {class_c, class_bd, class_a})
        EXPECT_EQ(rule(on).shown_digit, 0.1);
}

const antenna::curve_reading_rule no_list = {0.0, 0, {}};

chart_reading read_unlisted(curve on, double x)
{
    return antenna::read_chart(arguments(on), values(on), no_list, x);
}

// Each listed bracket holds a stretch where the tableau alone strays from the chart (off the
// bracket's values, or more than 1.5 % from the cubic), so the cubic reads it. The class A pole
// below 0.60 MHz is a few millionths of a MHz wide, the one at 1.408 MHz a tenth of that.
TEST(ChartRule, TheCubicReadsTheListedBracketsWhereTheTableauStrays)
{
    struct PoleCase {
        curve on;
        double x;
    };
    const PoleCase poles[] = {
        {fig8, 0.42},         {fig8, 0.427},         {fig8, 0.6125},     {class_c, 1.074},
        {class_c, 1.11},      {class_c, 1.154},      {class_bd, 1.2622}, {class_bd, 1.58},
        {class_bd, 1.625},    {class_a, 0.56356398}, {class_a, 0.64},    {class_a, 0.988},
        {class_a, 1.4080308}, {class_a, 1.6395},
    };
    for (const PoleCase& p : poles) {
        chart_reading r = read(p.on, p.x);
        const int k = r.bracket;
        EXPECT_TRUE(listed(p.on, k)) << curve_name(p.on) << " at " << p.x;
        EXPECT_EQ(r.method, reading_method::cubic) << curve_name(p.on) << " at " << p.x;
        EXPECT_EQ(r.value, cubic(p.on, p.x));
        const bool strays = r.tableau < bracket_low(p.on, k) || r.tableau > bracket_high(p.on, k) ||
                            std::fabs(r.tableau - r.value) > 0.015 * r.value;
        EXPECT_TRUE(strays) << curve_name(p.on) << " at " << p.x << ": tableau " << r.tableau;
        // Without the list the reading would still be kept within the bracket.
        chart_reading unlisted = read_unlisted(p.on, p.x);
        EXPECT_NE(unlisted.method, reading_method::tableau) << curve_name(p.on) << " at " << p.x;
        EXPECT_GE(unlisted.value, bracket_low(p.on, k));
        EXPECT_LE(unlisted.value, bracket_high(p.on, k));
    }
}

// A tableau reading outside its bracket's two values is brought to the nearer of them, however
// far it strays, as long as that value stays near the cubic.
TEST(ChartRule, ATableauReadingOutsideItsBracketIsBroughtToTheNearerValue)
{
    struct EndCase {
        curve on;
        double x, tableau, expected; // the tableau's own result to four decimals
    };
    const EndCase cases[] = {
        {fig8, 0.42, 346.7597, 345.0},      // above the bracket 342.1-345.0
        {fig8, 0.6125, 441.9091, 440.8},    // above the last bracket, 435.8-440.8
        {class_c, 1.074, -33.2450, 47.8},   // far below 48.3-47.8, on a pole
        {class_bd, 1.58, 57.8342, 56.0},    // above 56.0-55.9
        {class_bd, 1.625, 55.1337, 55.2},   // below 55.9-55.2
        {class_a, 1.6395, -146.2571, 81.8}, // far below 84.0-81.8, on a pole
    };
    for (const EndCase& c : cases) {
        chart_reading r = read_unlisted(c.on, c.x);
        EXPECT_NEAR(r.tableau, c.tableau, 0.00005) << curve_name(c.on) << " at " << c.x;
        EXPECT_EQ(r.method, reading_method::bracket_end) << curve_name(c.on) << " at " << c.x;
        EXPECT_FALSE(r.guarded);
        EXPECT_EQ(r.value, c.expected) << curve_name(c.on) << " at " << c.x;
    }
}

// A tableau reading that, brought into its bracket, is still off the cubic by more than 1.5 %
// gives way to the cubic's value.
TEST(ChartRule, TheNetReplacesAReadingFarFromTheCubic)
{
    struct NetCase {
        curve on;
        double x, expected;
    };
    const NetCase cases[] = {
        {fig8, 0.427, 345.4998},         // the tableau gives 623.6, the bracket's top 358.4
        {class_c, 1.11, 47.5538},        // the tableau gives 45.3, below the bracket, 47.8-46.0
        {class_a, 0.56356398, 176.3219}, // the tableau gives 190.4, above 179.0-172.0
        {class_a, 0.64, 166.1643},
    };
    for (const NetCase& c : cases) {
        chart_reading r = read_unlisted(c.on, c.x);
        EXPECT_EQ(r.method, reading_method::safety_net) << curve_name(c.on) << " at " << c.x;
        EXPECT_TRUE(r.guarded);
        EXPECT_EQ(r.value, r.cubic);
        EXPECT_NEAR(r.value, c.expected, 0.00005) << curve_name(c.on) << " at " << c.x;
        EXPECT_EQ(read(c.on, c.x).value, r.value) << "the list gives the same value";
    }
}

// The points where the readings once went the wrong way: a taller antenna reading less field,
// a higher frequency asking for a taller tower, by a step that showed in the digits; and
// readings below both values of their bracket.
TEST(ChartRule, TheFaultPointsFollowTheChartsDirection)
{
    struct StepCase {
        curve on;
        double from, to, before, after; // the readings as they were, to two decimals
    };
    const StepCase steps[] = {
        {fig8, 0.07039, 0.07040, 244.30, 242.76},  {fig8, 0.51250, 0.51251, 386.80, 385.44},
        {fig8, 0.12277, 0.12278, 274.90, 274.18},  {class_bd, 0.72500, 0.72501, 83.06, 83.60},
        {class_c, 0.83470, 0.83471, 54.63, 55.06}, {class_a, 1.40783, 1.40784, 95.60, 95.88},
    };
    for (const StepCase& s : steps) {
        const double from = read(s.on, s.from).value, to = read(s.on, s.to).value;
        EXPECT_GE(direction(s.on) * (to - from), 0.0)
            << curve_name(s.on) << " " << s.from << " -> " << s.to << ": " << from << " -> " << to
            << " (was " << s.before << " -> " << s.after << ")";
        EXPECT_LT(std::fabs(to - from), 0.1 * std::fabs(s.after - s.before))
            << curve_name(s.on) << " at " << s.to;
    }
    // Class C is 45.0 m at every entry from 1.20 MHz up (it read 44.9531 m); class B/D at
    // 1.375 MHz lies between 60.0 and 59.2 m (it read 59.169 m).
    EXPECT_EQ(antenna::read_figure_7(1.2024, class_c).value, 45.0);
    const double bd = antenna::read_figure_7(1.375, class_bd).value;
    EXPECT_GE(bd, 59.2);
    EXPECT_LE(bd, 60.0);
}

// The readings that showed the fault: a jump of 10 mV/m in 0.001 wl and a taller tower giving
// less field; Figure 7 heights rising with the frequency and leaving their brackets.
TEST(ChartRule, ReadingsOnceOffTheCurveFollowIt)
{
    const double heights[] = {0.41, 0.42, 0.425, 0.426, 0.427, 0.428, 0.43, 0.44, 0.45};
    for (int i = 1; i < 9; ++i) {
        const double lower = antenna::read_figure_8(heights[i - 1]).value;
        const double field = antenna::read_figure_8(heights[i]).value;
        EXPECT_GT(field, lower) << heights[i] << " wl";
        EXPECT_LT(field - lower, 6.0) << heights[i] << " wl";
    }
    EXPECT_GT(antenna::read_figure_8(0.427).value, 345.0);
    EXPECT_LT(antenna::read_figure_8(0.427).value, 358.4);
    double a_1640 = antenna::read_figure_7(1.640, class_a).value;
    double a_1641 = antenna::read_figure_7(1.641, class_a).value;
    double a_1645 = antenna::read_figure_7(1.645, class_a).value;
    EXPECT_GT(a_1640, a_1641);
    EXPECT_GT(a_1641, a_1645);
    EXPECT_LE(a_1640, 84.0);
    EXPECT_LE(antenna::read_figure_7(1.068, class_c).value, 48.3);
}

// read_chart on a row of the two tables reads it by that curve's rule; on any other row it
// lists no bracket, and the bracket and the net alone stand between the tableau and a pole.
TEST(ChartRule, ReadChartFindsTheRuleOfATableRow)
{
    for (double wl : {0.27, 0.427, 0.61}) {
        chart_reading direct = antenna::read_chart(antenna::fig8_array[0], antenna::fig8_array[1], wl);
        EXPECT_EQ(direct.value, antenna::read_figure_8(wl).value) << wl;
        EXPECT_EQ(direct.method, antenna::read_figure_8(wl).method) << wl;
    }
    antenna::chart_row copy;
    for (int k = 0; k < antenna::chart_points; ++k)
        copy[k] = antenna::fig8_array[1][k];
    chart_reading r = antenna::read_chart(antenna::fig8_array[0], copy, 0.427);
    EXPECT_EQ(r.method, reading_method::safety_net);
    EXPECT_EQ(r.value, antenna::read_figure_8(0.427).value);
}

} // namespace

} // namespace chart_reader_tests
