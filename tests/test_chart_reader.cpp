// Chart reading without the screen: the readings of both charts between and on their entries,
// how each reading comes about (starting entry, corrections, depth), the tie-breaks, the flat
// class C stretch, and the guard that keeps every reading on the chart.
#include "antenna/chart_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using antenna::chart_reading;
using antenna::reading_end;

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
    EXPECT_FALSE(r.guarded); // early stops lie on the chart: the guard leaves them alone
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
    [](const auto& info) { return curve_name(info.param.on) + "_" + std::to_string(info.index); });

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

// Where the rational function has a pole near the argument, the tableau leaves the chart by far;
// the reading keeps its latest running value that lay on the chart.
TEST(ChartGuard, KeepsReadingsNearPolesOnTheChart)
{
    struct PoleCase {
        curve on;
        double mhz, low, high;
    };
    const PoleCase poles[] = {
        {class_c, 1.07, 47.8, 48.3},   // the tableau gives about 60.9 m
        {class_c, 1.074, 47.8, 48.3},  // below zero
        {class_c, 1.08, 47.8, 48.3},   // about 38.6 m
        {class_a, 1.6395, 81.8, 84.0}, // below zero
        {class_bd, 1.58, 55.9, 56.0},  // about 57.8 m
    };
    for (const PoleCase& p : poles) {
        chart_reading r = read(p.on, p.mhz);
        EXPECT_TRUE(r.guarded) << curve_name(p.on) << " at " << p.mhz;
        EXPECT_TRUE(r.tableau < p.low - 0.1 || r.tableau > p.high + 0.1) << r.tableau;
        EXPECT_GE(r.value, p.low - 0.1) << curve_name(p.on) << " at " << p.mhz;
        EXPECT_LE(r.value, p.high + 0.1) << curve_name(p.on) << " at " << p.mhz;
        EXPECT_EQ(r.end, reading_end::full_depth);
    }
    EXPECT_NEAR(antenna::read_figure_7(1.07, class_c).value, 48.0760, 0.00005);
    EXPECT_NEAR(antenna::read_figure_7(1.6395, class_a).value, 82.5761, 0.00005);
    EXPECT_NEAR(antenna::read_figure_7(1.58, class_bd).value, 55.9268, 0.00005);
}

// Every reading over a dense grid of each curve's whole span lies within the values of the two
// entries around its argument, widened by 0.1; a reading the guard did not touch is the
// tableau's own.
void expect_on_chart_over_grid(curve on, double from, double step, int steps)
{
    const antenna::chart_row& X = arguments(on);
    const antenna::chart_row& Y = values(on);
    int off_chart = 0;
    for (int i = 0; i <= steps; ++i) {
        double x = from + i * step;
        int k = 0; // the last pair that starts at or below x
        while (k + 2 < antenna::chart_points && X[k + 1] <= x)
            ++k;
        double low = std::fmin(Y[k], Y[k + 1]) - 0.1, high = std::fmax(Y[k], Y[k + 1]) + 0.1;
        chart_reading r = read(on, x);
        if (!(r.value >= low && r.value <= high) && ++off_chart <= 5)
            ADD_FAILURE() << curve_name(on) << " at " << x << " reads " << r.value << ", chart "
                          << low << " to " << high;
        if (!r.guarded) {
            EXPECT_EQ(r.value, r.tableau);
        }
    }
    EXPECT_EQ(off_chart, 0) << curve_name(on);
}

TEST(ChartGuard, EveryFigure7ReadingLiesOnItsCurve)
{
    for (curve on : {class_c, class_bd, class_a})
        expect_on_chart_over_grid(on, 0.54, 0.0001, 11600);
}

TEST(ChartGuard, EveryFigure8ReadingLiesOnTheCurve)
{
    expect_on_chart_over_grid(fig8, 0.05, 0.00001, 57500);
}

} // namespace
