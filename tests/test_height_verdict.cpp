// A tower that meets its minimum meets it: the one comparison of every verdict, a height typed
// in metres or feet that keeps its value on the command line, and the same verdict on the
// screen (where the height goes through wavelengths and back), in the chart view's caption and
// in the SVG's text, for towers exactly at their class minimum; and sweeps at the minimum with
// no "<" left.
#include "antenna/antenna.h"
#include "antenna/evaluate.h"
#include "antenna/minimum.h"
#include "app/station.h"
#include "cli/quantity_reader.h"
#include "plot/plot.h"
#include "support/cli_run.h"
#include "support/program_text.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

namespace height_verdict_tests {

namespace {

TEST(MeetsMinimum, EqualAndRoundingCountAsMeetingAndNothingMore)
{
    struct Case {
        double value, minimum;
        bool meets;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {45.0, 45.0, true},
        {45.01, 45.0, true},
        {44.99999999999999, 45.0, true}, // 45 m at 1.3 MHz through wavelengths and back
        {45.0 * (1.0 - 0.9e-9), 45.0, true},
        {45.0 * (1.0 - 1.1e-9), 45.0, false},
        {44.96, 45.0, false},
        {361.9999, 362.0, false}, // a field short by a tenth of a microvolt per metre
        {nan, 45.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(antenna::meets_minimum(c.value, c.minimum), c.meets)
            << c.value << " against " << c.minimum;
}

// The command line keeps the typed value in its own column; the others follow from it.
TEST(TypedHeight, KeepsTheValueTypedInItsOwnUnit)
{
    struct Case {
        const char* height;
        const char* column;
        const char* shown; // the shortest text that reads back exactly
    };
    const Case cases[] = {
        {"246ft", "height_ft", "246"}, {"808ft", "height_ft", "808"},   {"45m", "height_m", "45"},
        {"152m", "height_m", "152"},   {"100deg", "height_deg", "100"}, {"0.3wl", "height_wl", "0.3"},
    };
    for (const Case& c : cases) {
        const CliRun run = run_cli({"-f", "0.6", "-H", c.height, "-F", "json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string key = "\"" + std::string(c.column) + "\":";
        const std::size_t at = run.out.find(key);
        ASSERT_NE(at, std::string::npos) << c.column;
        const std::size_t begin = at + key.size();
        EXPECT_EQ(run.out.substr(begin, run.out.find(',', begin) - begin), c.shown) << c.height;
    }
    // The other units come from the typed one, by the screen's factors.
    const antenna::height_units ft = cli::typed_height(246.0, cli::height_unit::ft, 1.3);
    EXPECT_EQ(ft.ft, 246.0);
    EXPECT_EQ(ft.m, 246.0 * antenna::metres_per_foot);
    EXPECT_EQ(ft.wl, antenna::m_to_wl(246.0 * antenna::metres_per_foot, 1.3));
    EXPECT_EQ(ft.deg, antenna::degrees_per_wavelength * ft.wl);
    const antenna::height_units m = cli::typed_height(45.0, cli::height_unit::m, 1.3);
    EXPECT_EQ(m.m, 45.0);
    EXPECT_EQ(m.ft, 45.0 / antenna::metres_per_foot);
    EXPECT_EQ(m.wl, antenna::m_to_wl(45.0, 1.3));
}

// Towers exactly at their class's minimum height, and one just short of it.
struct AtMinimumCase {
    const char* name;
    const char* freq;   // as typed
    const char* metres; // as typed
    int class_row;      // of the class box: 20 (A), 21 (B/D), 22 (C)
    const char* column; // its command line verdict
    const char* shown;  // the minimum as the class line shows it
    bool meets;
    const char* caption; // the class's verdict in the chart view's caption and the SVG's text
};

void PrintTo(const AtMinimumCase& c, std::ostream* os) { *os << c.name; }

const AtMinimumCase at_minimum_cases[] = {
    {"c_45m_at_1_3", "1.3", "45", 22, "c_height_ok", " 45.0", true, "C 45.0 m"},
    {"c_45m_at_1_4", "1.4", "45", 22, "c_height_ok", " 45.0", true, "C 45.0 m"},
    {"c_45m_at_1_2268", "1.2268", "45", 22, "c_height_ok", " 45.0", true, "C 45.0 m"},
    {"a_152m_at_0_5404", "0.5404", "152", 20, "a_height_ok", "152.0", true, "A 152.0 m"},
    {"bd_84_3m_at_0_7", "0.7", "84.3", 21, "bd_height_ok", " 84.3", true, "B/D 84.3 m"},
    {"a_90m_at_1_5", "1.5", "90", 20, "a_height_ok", " 90.0", true, "A 90.0 m"},
    // Class C reads 45.0 m here, not the 44.9531 m that once passed this tower.
    {"c_44_96m_at_1_2024", "1.2024", "44.96", 22, "c_height_ok", " 45.0", false, "C 45.0 m"},
};

class AtMinimum : public ::testing::TestWithParam<AtMinimumCase> {};

TEST_P(AtMinimum, TheCommandLineGivesTheVerdict)
{
    const AtMinimumCase& c = GetParam();
    const CliRun run = run_cli({"-f", c.freq, "-H", std::string(c.metres) + "m"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto row = report_values(run.out); // one station: the report
    EXPECT_EQ(row.at(c.column), c.meets ? ">" : "<");
    EXPECT_EQ(std::strtod(row.at("height_m").c_str(), nullptr), std::strtod(c.metres, nullptr));
}

// Types the case's frequency and height in metres on the screen and calculates.
void enter_station(ProgramScenario& scenario, const AtMinimumCase& c)
{
    scenario.term.keys({'f'});
    scenario.term.type(c.freq);
    scenario.term.keys({console::key::enter, 'h', 'm'});
    scenario.term.type(c.metres);
    scenario.term.keys({console::key::enter, console::key::enter});
}

TEST_P(AtMinimum, TheScreenGivesTheVerdict)
{
    const AtMinimumCase& c = GetParam();
    ProgramScenario scenario;
    enter_station(scenario, c);
    ASSERT_FALSE(scenario.run_program());
    ASSERT_EQ(row_text(25).substr(0, 20), std::string(select_prompt).substr(0, 20));
    const std::string verdict =
        std::string("HEIGHT ") + (c.meets ? ">" : "<") + " minimum (" + c.shown + "m)";
    EXPECT_EQ(row_text(c.class_row).substr(35, verdict.size()), verdict) << row_text(c.class_row);
}

TEST_P(AtMinimum, TheChartViewAndTheSvgGiveTheVerdict)
{
    const AtMinimumCase& c = GetParam();
    ProgramScenario scenario;
    enter_station(scenario, c);
    scenario.term.keys({'g', console::key::tab}); // the Figure 7 chart view
    ASSERT_FALSE(scenario.run_program());
    const std::string caption = std::string(c.meets ? "> " : "< ") + c.caption;
    EXPECT_NE(row_text(24).find(caption), std::string::npos) << row_text(24);

    std::ostringstream svg;
    plot::write_svg(svg, plot::chart::figure_7, plot::station{app::freq, app::ant_wl, app::pwr});
    // The tower short of its height still meets the class C field (0.18 wl gives some 290 mV/m).
    const std::string text = std::string(c.caption) + (c.meets ? " meets" : " meets by field");
    EXPECT_NE(svg.str().find(text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Towers, AtMinimum, ::testing::ValuesIn(at_minimum_cases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Sweeps of the frequency with the tower at the minimum: every row meets it, on the command line
// (the typed metres) and on the screen's way through wavelengths and back.
TEST(AtMinimumSweep, NoRowFallsBelowTheMinimum)
{
    struct Sweep {
        const char* freq;
        const char* height;
        double metres;
        int class_index; // A, B/D, C: the order of the evaluation's classes
        const char* column;
        std::size_t rows;
    };
    const Sweep sweeps[] = {
        {"0.54:0.7499:0.0001", "152m", 152.0, 0, "a_height_ok", 2100},
        {"1.2:1.7:0.0001", "45m", 45.0, 2, "c_height_ok", 5001},
    };
    for (const Sweep& s : sweeps) {
        const CliRun run = run_cli({"-f", s.freq, "-H", s.height, "-F", "json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = lines_of(run.out);
        EXPECT_EQ(lines.size(), s.rows);
        std::size_t below = 0;
        for (const std::string& line : lines)
            below += line.find("\"" + std::string(s.column) + "\":true") == std::string::npos;
        EXPECT_EQ(below, 0u) << s.freq << " at " << s.height;

        int screen_below = 0;
        const std::int64_t first = std::lround(std::strtod(s.freq, nullptr) * 10000);
        for (std::size_t i = 0; i < s.rows; ++i) {
            const double freq = double(first + std::int64_t(i)) / 10000.0;
            const antenna::evaluation ev =
                antenna::evaluate(freq, antenna::m_to_wl(s.metres, freq), 1.0);
            screen_below += !ev.classes[s.class_index].height_ok;
        }
        EXPECT_EQ(screen_below, 0) << s.freq << " at " << s.height << " through wavelengths";
    }
}

} // namespace

} // namespace height_verdict_tests
