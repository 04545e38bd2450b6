// The evaluation against the screen: a station typed into the screen program and the same station
// given to the command line must show the same numbers, cell for cell; the worked values of the
// conversion and the field; and the height at which each class's field minimum is first reached.
#include "antenna/antenna.h"
#include "antenna/chart_reader.h"
#include "antenna/chart_tables.h"
#include "antenna/evaluate.h"
#include "app/data_row.h"
#include "support/cli_run.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace evaluate_tests {

namespace {

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Station {
    const char* name;
    const char* freq;   // as typed at the frequency prompt and given to --freq
    char unit_key;      // the height entry's unit key
    const char* height; // as typed at the height prompt
    const char* unit;   // the same unit on the command line
    const char* power;
};

void PrintTo(const Station& s, std::ostream* os) { *os << s.name; }

class EvaluateAgainstTheScreen : public ::testing::TestWithParam<Station> {};

// Types the station into the screen program, after an R for the rule in force, and leaves it at
// the SELECT prompt.
void type_station(ProgramScenario& scenario, const Station& s, bool rule_in_force)
{
    if (rule_in_force)
        scenario.term.keys({'R'});
    scenario.term.keys({'D', 'F'});
    scenario.term.type(std::string(s.freq) + "\r");
    scenario.term.keys({'P'});
    scenario.term.type(std::string(s.power) + "\r");
    scenario.term.keys({'H', s.unit_key});
    scenario.term.type(std::string(s.height) + "\r\r");
    ASSERT_FALSE(scenario.run_program());
}

// Under each rule: the screen after R against the command line's default, the screen as it
// starts against --rule 1991.
TEST_P(EvaluateAgainstTheScreen, TheTableShowsWhatTheScreenShows)
{
    const Station& s = GetParam();
    for (const bool in_force : {false, true}) {
        SCOPED_TRACE(in_force ? "rule in force" : "1991 rule");
        ProgramScenario scenario;
        type_station(scenario, s, in_force);
        std::vector<std::string> args = {"-f", s.freq, "-H", std::string(s.height) + s.unit,
                                         "-p", s.power};
        if (!in_force)
            args.insert(args.end(), {"--rule", "1991"});
        const CliRun run = run_cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        auto row = report_values(run.out); // one station: the report

        const std::string data = row_text(app::data_row);
        const char* cell_columns[app::data_cell_count] = {"height_wl",  "height_ft", "height_m",
                                                          "height_deg", "freq_mhz",  "power_kw",
                                                          "field_1mi",  "field_1km"};
        for (int i = 0; i < app::data_cell_count; ++i) {
            const app::cell_layout& cell = app::data_cells[i];
            EXPECT_EQ(row[cell_columns[i]],
                      trimmed(data.substr(cell.column - 1, cell.bar - cell.column)))
                << cell_columns[i];
        }
        for (int i = 0; i < antenna::class_count; ++i) {
            const std::string line = row_text(20 + i);
            const std::string c = antenna::station_classes[i].key;
            EXPECT_EQ(row[c + "_field_ok"], line.substr(8, 1)) << line;
            EXPECT_EQ(row[c + "_min_field"], line.substr(19, 3)) << line;
            EXPECT_EQ(row[c + "_height_ok"], line.substr(42, 1)) << line;
            EXPECT_EQ(row[c + "_min_height_m"], trimmed(line.substr(53, 5))) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stations, EvaluateAgainstTheScreen,
    ::testing::Values(Station{"start_up", "1.0", 'W', "0.25", "wl", "1.0"},
                      Station{"longest_feet", "0.54", 'W', "0.625", "wl", "50"},
                      Station{"shortest", "1.70", 'W', "0.05", "wl", "0.01"},
                      Station{"fixed_class_a", "0.74", 'M', "75", "m", "4"},
                      Station{"class_a_chart", "0.75", 'F', "200", "ft", "0.25"},
                      Station{"degrees_near_a_pole", "1.07", 'D', "120", "deg", "10"},
                      Station{"class_a_pole", "1.6395", 'W', "0.15", "wl", "2.5"},
                      Station{"between_points", "1.2345", 'M', "111.1", "m", "0.333"},
                      Station{"feet_to_the_hundredth", "0.9", 'F', "345.67", "ft", "7"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The worked values of the height conversion and the field, as the cells show them: a foot of
// 0.30481 m (0.3048 would show 245.82 ft), the field scaled by the root of the power and by the
// mile, and a height typed in feet that comes back as typed. The fields are the chart's own
// values at its points; between them the readers' tests hold the readings (nullptr: not checked
// here).
struct WorkedValues {
    const char* name;
    double freq, height;
    antenna::height_unit unit;
    double power;
    const char *wl, *ft, *m, *deg, *field_1mi, *field_1km; // as the data row shows them
};

void PrintTo(const WorkedValues& w, std::ostream* os) { *os << w.name; }

std::string shown(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

class EvaluateWorkedValues : public ::testing::TestWithParam<WorkedValues> {};

TEST_P(EvaluateWorkedValues, GivesTheNumbersTheCellsShow)
{
    const WorkedValues& w = GetParam();
    const antenna::evaluation ev =
        antenna::evaluate(w.freq, antenna::height_wl(w.height, w.unit, w.freq), w.power);
    EXPECT_EQ(shown("%.3f", ev.height.wl), w.wl);
    EXPECT_EQ(shown("%.2f", ev.height.ft), w.ft);
    EXPECT_EQ(shown("%.2f", ev.height.m), w.m);
    EXPECT_EQ(shown("%.2f", ev.height.deg), w.deg);
    if (w.field_1km) {
        EXPECT_EQ(shown("%.2f", ev.field_1mi), w.field_1mi);
        EXPECT_EQ(shown("%.2f", ev.field_1km), w.field_1km);
    }
}

using antenna::height_unit;
INSTANTIATE_TEST_SUITE_P(
    Stations, EvaluateWorkedValues,
    ::testing::Values(WorkedValues{"start_up", 1.0, 0.25, height_unit::wl, 1.0, "0.250", "245.81",
                                   "74.92", "90.00", "189.95", "305.70"},
                      WorkedValues{"four_kilowatts", 1.0, 0.25, height_unit::wl, 4.0, "0.250", "245.81",
                                   "74.92", "90.00", "379.91", "611.40"},
                      WorkedValues{"quarter_kilowatt", 1.0, 0.25, height_unit::wl, 0.25, "0.250",
                                   "245.81", "74.92", "90.00", "94.98", "152.85"},
                      WorkedValues{"higher_frequency", 1.5, 0.25, height_unit::wl, 1.0, "0.250",
                                   "163.87", "49.95", "90.00", "189.95", "305.70"},
                      WorkedValues{"lowest_at_highest_frequency", 1.70, 0.05, height_unit::wl, 1.0,
                                   "0.050", "28.92", "8.81", "18.00", "134.84", "217.00"},
                      WorkedValues{"greatest_at_lowest_frequency", 0.54, 0.625, height_unit::wl, 1.0,
                                   "0.625", "1138.00", "346.88", "225.00", "273.90", "440.80"},
                      WorkedValues{"typed_in_feet", 1.0, 200.0, height_unit::ft, 1.0, "0.203", "200.00",
                                   "60.96", "73.23", nullptr, nullptr}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The least height that reaches each class's minimum field: reaching it there, not one step of
// 0.0001 wl lower, in metres at the station's frequency. 282 mV/m is the chart's own value at
// 0.15 wl, so class B/D meets it exactly there.
TEST(Evaluate, FieldHeightIsTheLeastThatReachesTheClassMinimum)
{
    for (double mhz : {0.54, 1.0, 1.7}) {
        const antenna::evaluation ev = antenna::evaluate(mhz, 0.25, 1.0);
        for (const antenna::class_evaluation& c : ev.classes) {
            ASSERT_TRUE(c.field_height_m.has_value()) << c.name;
            const double wl = *c.field_height_m / antenna::wavelength_m(mhz);
            const double step = std::round(wl * 10000.0) / 10000.0;
            EXPECT_NEAR(wl, step, 1e-12) << c.name;
            EXPECT_TRUE(antenna::evaluate(mhz, step, 1.0).classes[&c - ev.classes].field_ok) << c.name;
            EXPECT_FALSE(antenna::evaluate(mhz, step - 0.0001, 1.0).classes[&c - ev.classes].field_ok)
                << c.name;
        }
        EXPECT_EQ(*ev.classes[1].field_height_m, antenna::wl_to_m(0.15, mhz));
    }
    EXPECT_EQ(antenna::least_height_reaching(217.0), 0.05);         // the chart's first point
    EXPECT_EQ(antenna::least_height_reaching(441.0), std::nullopt); // above the whole chart
}

// The search skips the brackets that cannot reach a minimum; it must find what a scan of every
// 0.0001 wl step from 0.05 wl finds, above all for minimums at and just around the chart's own
// values, where a bracket is skipped or not.
TEST(Evaluate, FieldHeightSearchFindsWhatAScanOfEveryStepFinds)
{
    auto scanned = [](double min_field) -> std::optional<double> {
        for (int step = 500; step <= 6250; ++step)
            if (antenna::read_figure_8(step / 10000.0).value >= min_field)
                return step / 10000.0;
        return std::nullopt;
    };
    std::vector<double> minimums = {241.0, 282.0, 362.0, 100.0, 500.0};
    for (double entry : antenna::fig8_array[1])
        for (double off : {-0.006, -0.005, -0.004, 0.0, 0.004, 0.005, 0.006})
            minimums.push_back(entry + off);
    for (double min_field : minimums)
        EXPECT_EQ(antenna::least_height_reaching(min_field), scanned(min_field)) << min_field;
}

TEST(Evaluate, ClassAHeightIsFixedBelowThreeQuarterMegahertz)
{
    const antenna::evaluation below = antenna::evaluate(0.7499, 0.25, 1.0);
    EXPECT_FALSE(below.classes[0].min_height_read);
    EXPECT_EQ(below.classes[0].min_height_m, 152.0);
    const antenna::evaluation at = antenna::evaluate(0.75, 0.25, 1.0);
    EXPECT_TRUE(at.classes[0].min_height_read);
    EXPECT_TRUE(at.classes[1].min_height_read && at.classes[2].min_height_read);
}

} // namespace

} // namespace evaluate_tests
