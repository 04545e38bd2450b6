// The reading rule as properties of every curve over its whole span on a 0.00001 grid: each
// reading lies within its bracket's two values and within 1.5 % of the monotone cubic, is the
// value its method names, and never steps against the chart's direction by a digit shown; and
// the brackets the rule reads with the cubic are exactly those that a scan of the tableau alone
// finds, so that a change of table or rule cannot leave the lists stale.
#include "antenna/evaluate.h"
#include "support/chart_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

namespace chart_sweeps_tests {

using antenna::chart_reading;
using antenna::reading_end;
using antenna::reading_method;

using namespace chart_curves;

namespace {

// The evaluation holds class A at a fixed height below 0.75 MHz and reads no curve there.
bool read_by_evaluation(curve on, double x)
{
    return !(on == class_a && x < antenna::class_a_chart_mhz);
}

// The largest steps between neighbouring grid points where the evaluation reads the curve,
// measured: against the chart's direction 0.0079 mV/m (Figure 8) and 0.079, 0.092, 0.082 m
// (classes C, B/D, A); either way 0.220 mV/m and 0.098, 0.455, 0.121 m. Every reading lies
// within 0.51 % of the cubic (class B/D at 0.99078 MHz).
struct SweepCase {
    curve on;
    double largest_step; // either way
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << curve_name(c.on); }

class ChartSweep : public ::testing::TestWithParam<SweepCase> {};

// Whether a reading is the value its method names.
bool value_of_its_method(curve on, const chart_reading& r)
{
    const int k = r.bracket;
    switch (r.method) {
    case reading_method::table_entry: return r.value == r.tableau && r.end == reading_end::exact_hit;
    case reading_method::tableau: return r.value == r.tableau;
    case reading_method::bracket_end:
        return (r.tableau < bracket_low(on, k) && r.value == bracket_low(on, k)) ||
               (r.tableau > bracket_high(on, k) && r.value == bracket_high(on, k));
    case reading_method::cubic: return r.value == r.cubic && listed(on, k);
    case reading_method::safety_net: return r.value == r.cubic && r.guarded && !listed(on, k);
    }
    return false;
}

TEST_P(ChartSweep, EveryReadingFollowsTheCurve)
{
    const SweepCase& c = GetParam();
    const grid g = grid_of(c.on);
    const double shown_digit = rule(c.on).shown_digit;
    int failures = 0;
    auto fail = [&](double x, const chart_reading& r, const std::string& what) {
        if (++failures <= 5)
            ADD_FAILURE() << curve_name(c.on) << " at " << x << " reads " << r.value << " (tableau "
                          << r.tableau << ", cubic " << r.cubic << "): " << what;
    };
    double largest_back = 0.0, largest_step = 0.0;
    chart_reading previous{};
    for (long i = 0; i < g.points(); ++i) {
        const double x = g.at(i);
        const chart_reading r = read(c.on, x);
        const int k = r.bracket;
        if (!(r.value >= bracket_low(c.on, k) && r.value <= bracket_high(c.on, k)))
            fail(x, r, "outside its bracket");
        if (!(std::fabs(r.value - r.cubic) <= antenna::cubic_tolerance * r.cubic))
            fail(x, r, "more than 1.5 % from the cubic");
        if (!value_of_its_method(c.on, r))
            fail(x, r, "not the value of its method");
        if (listed(c.on, k) && r.end != reading_end::exact_hit && r.method != reading_method::cubic)
            fail(x, r, "a listed bracket not read by the cubic");
        if (i > 0) {
            const double step = r.value - previous.value;
            if (read_by_evaluation(c.on, g.at(i - 1))) {
                largest_step = std::fmax(largest_step, std::fabs(step));
                largest_back = std::fmax(largest_back, -direction(c.on) * step);
            }
        }
        previous = r;
    }
    EXPECT_EQ(failures, 0) << curve_name(c.on);
    EXPECT_LT(largest_back, shown_digit) << curve_name(c.on) << ": a step back that shows";
    EXPECT_LE(largest_step, c.largest_step * grid::stride) << curve_name(c.on);
}

INSTANTIATE_TEST_SUITE_P(WholeSpan, ChartSweep,
                         ::testing::Values(SweepCase{fig8, 0.23}, SweepCase{class_c, 0.11},
                                           SweepCase{class_bd, 0.47}, SweepCase{class_a, 0.13}),
                         [](const auto& tested) { return curve_name(tested.param.on); });

// Poles of the tableau narrower than the grid, where it strays far from the chart between two
// grid points: the class A pole below 0.60 MHz is a few millionths of a MHz wide.
struct NarrowPole {
    curve on;
    double x;
};
constexpr NarrowPole narrow_poles[] = {{class_a, 0.56356398}};

// The tableau brought into its bracket, as the rule reads it outside the lists.
double tableau_in_bracket(curve on, const chart_reading& r)
{
    return std::fmin(std::fmax(r.tableau, bracket_low(on, r.bracket)), bracket_high(on, r.bracket));
}

bool off_the_cubic(curve on, const chart_reading& r)
{
    return !(std::fabs(tableau_in_bracket(on, r) - r.cubic) <= antenna::cubic_tolerance * r.cubic);
}

// The brackets that the cubic must read: where the tableau, brought into the bracket, steps
// against the curve's direction by more than the digit shown between neighbouring grid points
// (where the evaluation reads the curve), or strays from the cubic by more than the tolerance.
std::set<int> brackets_the_tableau_fails(curve on)
{
    std::set<int> found;
    const grid g = grid_of(on);
    const double shown_digit = rule(on).shown_digit;
    double previous = 0.0, previous_x = 0.0;
    for (long i = 0; i < g.points(); ++i) {
        const double x = g.at(i);
        const chart_reading r = read(on, x);
        const double v = tableau_in_bracket(on, r);
        if (r.end != reading_end::exact_hit && off_the_cubic(on, r))
            found.insert(r.bracket);
        if (i > 0 && read_by_evaluation(on, previous_x) && -direction(on) * (v - previous) > shown_digit)
            found.insert(antenna::bracket_at(arguments(on), 0.5 * (previous_x + x)));
        previous = v;
        previous_x = x;
    }
    for (const NarrowPole& p : narrow_poles)
        if (p.on == on && off_the_cubic(on, read(on, p.x)))
            found.insert(read(on, p.x).bracket);
    return found;
}

std::string bracket_names(curve on, const std::set<int>& brackets)
{
    std::ostringstream names;
    for (int k : brackets)
        names << " " << arguments(on)[k] << "-" << arguments(on)[k + 1];
    return names.str();
}

TEST(ChartRuleLists, AreTheBracketsWhereTheTableauFails)
{
#ifdef VARNOK_THIN_SWEEPS
    GTEST_SKIP() << "the scan needs the whole 0.00001 grid; the plain build makes it";
#endif
    for (curve on : all_curves) {
        std::set<int> listed_brackets;
        for (int k = 0; k + 1 < antenna::chart_points; ++k)
            if (listed(on, k))
                listed_brackets.insert(k);
        const std::set<int> found = brackets_the_tableau_fails(on);
        EXPECT_EQ(bracket_names(on, listed_brackets), bracket_names(on, found))
            << curve_name(on) << ": the rule lists (left), the scan finds (right)";
    }
}

} // namespace

} // namespace chart_sweeps_tests
