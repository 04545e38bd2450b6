// Chart reading without the screen: the readings of both charts between and on their entries,
// how each reading comes about (starting entry, corrections, depth), the tie-breaks, the flat
// class C stretch, the monotone cubic, and the reading rule that keeps every reading on the
// chart's curve, checked as properties over dense sweeps of every curve.
#include "antenna/chart_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using antenna::chart_reading;
using antenna::reading_end;
using antenna::reading_method;

namespace {

// The curve read: Figure 8, or the Figure 7 curve of a class number.
enum curve { fig8 = 0, class_c = 1, class_bd = 2, class_a = 3 };

chart_reading read(curve on, double x)
{
    return on == fig8 ? antenna::read_figure_8(x) : antenna::read_figure_7(x, on);
}

const antenna::chart_row& arguments(curve on)
{
    return on == fig8 ? antenna::fig8_array[0] : antenna::fig7_array[0];
}

const antenna::chart_row& values(curve on)
{
    return on == fig8 ? antenna::fig8_array[1] : antenna::fig7_array[on];
}

const antenna::curve_reading_rule& rule(curve on)
{
    return on == fig8 ? antenna::fig8_rule : antenna::fig7_rules[on];
}

double cubic(curve on, double x) { return antenna::monotone_cubic(arguments(on), values(on), x); }

std::string curve_name(curve on)
{
    static const char* const names[] = {"figure8", "classC", "classBD", "classA"};
    return names[on];
}

constexpr int unchecked = -1;

struct ReadingCase {
    curve on;
    double x;
    double expected;  // to four decimals
    int start;        // index of the starting entry
    int corrections;  // or unchecked
    int levels;       // or unchecked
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
    EXPECT_EQ(r.method, reading_method::tableau); // the rule leaves these readings as they are
    EXPECT_FALSE(r.guarded);
}

INSTANTIATE_TEST_SUITE_P(
    BetweenEntries, ChartReading,
    ::testing::Values(
        // Starts at 0.275 and extrapolates down from above: 311.5, -1.077177, +0.011139.
        ReadingCase{fig8, 0.27, 310.4340, 9, 2, 3},
        ReadingCase{fig8, 0.2125, 296.8127, 6, 2, 3},
        ReadingCase{fig8, 0.26, 308.0378, 8, 10, 11},
        ReadingCase{class_a, 1.025, 131.4704, 9, unchecked, unchecked},
        ReadingCase{class_bd, 1.025, 69.7358, 9, unchecked, unchecked},
        ReadingCase{class_c, 1.025, 49.1037, 9, unchecked, unchecked},
        ReadingCase{class_a, 0.775, 150.0000, 4, 2, 3},
        // From index 13 or more the run grows downward first.
        ReadingCase{class_a, 1.23, 109.6651, 14, 2, 3},
        // From the first entry the run can only grow upward, from the last only downward.
        ReadingCase{class_bd, 0.55, 94.3595, 0, 3, 4},
        ReadingCase{class_bd, 1.69, 54.9348, 23, 7, 8}),
    [](const auto& param_info) { return curve_name(param_info.param.on) + "_" + std::to_string(param_info.index); });

// Two entries equally near as doubles: the lower one starts. From 0.75 MHz the class B/D
// reading would have given 83.6047.
TEST(ChartTieBreak, TheLowerOfTwoEquallyNearEntriesStarts)
{
    ASSERT_EQ(std::fabs(0.725 - 0.70), std::fabs(0.725 - 0.75));
    chart_reading bd = antenna::read_figure_7(0.725, class_bd);
    EXPECT_EQ(bd.start, 3);
    EXPECT_NEAR(bd.value, 83.0559, 0.00005);

    ASSERT_EQ(std::fabs(0.625 - 0.60), std::fabs(0.625 - 0.65));
    chart_reading c = antenna::read_figure_7(0.625, class_c);
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.corrections, 1); // -1.0675, then 0.0045 stops the reading
    EXPECT_EQ(c.levels, 2);
    EXPECT_NEAR(c.value, 63.0325, 0.00005);
}

// On the flat class C stretch the differences vanish; the zero denominators must neither stop
// the arithmetic nor move the reading off 45.0.
TEST(ChartFlatStretch, ClassCStaysAtFortyFiveMetres)
{
    chart_reading r = antenna::read_figure_7(1.23, class_c);
    EXPECT_EQ(r.value, 45.0);
    EXPECT_EQ(r.start, 14);
    EXPECT_EQ(r.corrections, 0); // the first correction is zero
    EXPECT_EQ(r.levels, 1);
    EXPECT_EQ(r.end, reading_end::early_stop);
    for (double mhz : {1.3125, 1.41, 1.5375, 1.6375, 1.69})
        EXPECT_NEAR(antenna::read_figure_7(mhz, class_c).value, 45.0, 0.01) << mhz << " MHz";
}

struct ExactCase {
    curve on;
    double x, expected;
};

// An argument on an entry returns that entry's value bit for bit, without a tableau level.
TEST(ChartExactEntries, ReturnTheTableValue)
{
    const ExactCase cases[] = {
        {fig8, 0.25, 305.7},     {fig8, 0.05, 217.0},      {fig8, 0.625, 440.8},
        {fig8, 0.15, 282.0},     {fig8, 0.55, 406.2},      {class_a, 1.0, 133.5},
        {class_bd, 1.0, 70.2},   {class_c, 1.0, 50.0},     {class_a, 0.54, 179.0},
        {class_bd, 0.54, 95.0},  {class_c, 0.54, 67.0},    {class_a, 1.70, 78.5},
        {class_bd, 1.70, 54.9},  {class_c, 1.70, 45.0},    {class_a, 0.75, 152.0},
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

bool listed(curve on, int bracket)
{
    const antenna::curve_reading_rule& r = rule(on);
    for (int i = 0; i < r.cubic_count; ++i)
        if (r.cubic_brackets[i] == arguments(on)[bracket])
            return true;
    return false;
}

// The lists name brackets of their curves: each entry is the lower end of a bracket.
TEST(ChartRule, ListsNameBracketsOfTheirCurves)
{
    for (curve on : {fig8, class_c, class_bd, class_a}) {
        const antenna::curve_reading_rule& r = rule(on);
        int found = 0;
        for (int k = 0; k + 1 < antenna::chart_points; ++k)
            found += listed(on, k);
        EXPECT_EQ(found, r.cubic_count) << curve_name(on);
    }
    EXPECT_EQ(antenna::fig8_rule.half_digit, 0.005);
    for (curve on : {class_c, class_bd, class_a})
        EXPECT_EQ(rule(on).half_digit, 0.05);
}

// Each listed bracket holds a stretch where the tableau alone strays from the chart (off the
// bracket's values, or more than 1.5 % from the cubic), so the cubic reads it. The class A pole
// below 0.60 MHz is a few millionths of a MHz wide.
TEST(ChartRule, TheCubicReadsTheListedBracketsWhereTheTableauStrays)
{
    struct PoleCase {
        curve on;
        double x;
    };
    const PoleCase poles[] = {
        {fig8, 0.42},       {fig8, 0.427},     {fig8, 0.6125},   {class_c, 1.074},
        {class_c, 1.11},    {class_c, 1.154},  {class_bd, 1.2622}, {class_bd, 1.58},
        {class_bd, 1.625},  {class_a, 0.56356398}, {class_a, 0.64}, {class_a, 0.988},
        {class_a, 1.6395},
    };
    const antenna::curve_reading_rule no_list = {0.0, 0, {}};
    for (const PoleCase& p : poles) {
        chart_reading r = read(p.on, p.x);
        const int k = r.bracket;
        EXPECT_TRUE(listed(p.on, k)) << curve_name(p.on) << " at " << p.x;
        EXPECT_EQ(r.method, reading_method::cubic) << curve_name(p.on) << " at " << p.x;
        EXPECT_EQ(r.value, cubic(p.on, p.x));
        const double low = std::fmin(values(p.on)[k], values(p.on)[k + 1]);
        const double high = std::fmax(values(p.on)[k], values(p.on)[k + 1]);
        const bool strays = r.tableau < low - rule(p.on).half_digit || r.tableau > high + rule(p.on).half_digit ||
                            std::fabs(r.tableau - r.value) > 0.015 * r.value;
        EXPECT_TRUE(strays) << curve_name(p.on) << " at " << p.x << ": tableau " << r.tableau;
        // Without the list the net would have caught it too.
        chart_reading unlisted = antenna::read_chart(arguments(p.on), values(p.on), no_list, p.x);
        EXPECT_EQ(unlisted.method, reading_method::safety_net) << curve_name(p.on) << " at " << p.x;
        EXPECT_EQ(unlisted.value, r.value);
    }
}

// Outside the lists a pole can be so narrow that the tableau strays at a single point: there
// the net gives the cubic's value.
TEST(ChartRule, TheNetCatchesANarrowPoleOutsideTheLists)
{
    chart_reading r = antenna::read_figure_7(1.4080308, class_a);
    EXPECT_FALSE(listed(class_a, r.bracket));
    EXPECT_EQ(r.method, reading_method::safety_net);
    EXPECT_TRUE(r.guarded);
    EXPECT_GT(std::fabs(r.tableau - r.cubic), 0.015 * r.cubic) << r.tableau;
    EXPECT_EQ(r.value, r.cubic);
    EXPECT_NEAR(r.value, 95.6665, 0.00005);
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
// lists no bracket, and the net alone stands between the tableau and a pole.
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

struct SweepCase {
    curve on;
    double from, step;
    int steps;
    double largest_step; // measured 1.4997 mV/m (Figure 8) and 1.0633 m (class A at 0.725 MHz)
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << curve_name(c.on); }

class ChartSweep : public ::testing::TestWithParam<SweepCase> {};

// Every reading over the whole span: within its bracket's two values give or take half the
// last digit shown, within 1.5 % of the cubic, the tableau's value or the cubic's as its method
// says; no large step between neighbouring arguments; and inside the listed brackets the curve's
// direction kept (Figure 8 rises, Figure 7 falls).
TEST_P(ChartSweep, EveryReadingFollowsTheCurve)
{
    const SweepCase& c = GetParam();
    const antenna::chart_row& Y = values(c.on);
    const double half_digit = rule(c.on).half_digit;
    const double direction = c.on == fig8 ? 1.0 : -1.0;
    int failures = 0;
    auto fail = [&](double x, const chart_reading& r, const char* what) {
        if (++failures <= 5)
            ADD_FAILURE() << curve_name(c.on) << " at " << x << " reads " << r.value << " (tableau "
                          << r.tableau << ", cubic " << r.cubic << "): " << what;
    };
    double largest_step = 0.0;
    chart_reading previous{};
    for (int i = 0; i <= c.steps; ++i) {
        const double x = c.from + i * c.step;
        const chart_reading r = read(c.on, x);
        const int k = r.bracket;
        const double low = std::fmin(Y[k], Y[k + 1]), high = std::fmax(Y[k], Y[k + 1]);
        if (!(r.value >= low - half_digit && r.value <= high + half_digit))
            fail(x, r, "outside its bracket");
        if (!(std::fabs(r.value - cubic(c.on, x)) <= 0.015 * r.value))
            fail(x, r, "more than 1.5 % from the cubic");
        if (r.value != (r.method == reading_method::tableau ? r.tableau : r.cubic))
            fail(x, r, "not the value of its method");
        if (r.method == reading_method::cubic && !listed(c.on, k))
            fail(x, r, "the cubic read an unlisted bracket");
        if (i > 0) {
            largest_step = std::fmax(largest_step, std::fabs(r.value - previous.value));
            if (listed(c.on, k) && previous.bracket == k && direction * (r.value - previous.value) < 0.0)
                fail(x, r, "against the curve's direction");
        }
        previous = r;
    }
    EXPECT_EQ(failures, 0) << curve_name(c.on);
    EXPECT_LE(largest_step, c.largest_step) << curve_name(c.on);
}

INSTANTIATE_TEST_SUITE_P(
    WholeSpan, ChartSweep,
    ::testing::Values(SweepCase{fig8, 0.05, 0.00005, 11500, 1.6},
                      SweepCase{class_c, 0.54, 0.0001, 11600, 1.1},
                      SweepCase{class_bd, 0.54, 0.0001, 11600, 1.1},
                      SweepCase{class_a, 0.54, 0.0001, 11600, 1.1}),
    [](const auto& param_info) { return curve_name(param_info.param.on); });

} // namespace
