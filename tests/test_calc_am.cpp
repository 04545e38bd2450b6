// The evaluation as the user sees it after start-up: the two field cells, the class box cell by
// cell with its verdicts and heights, and the progress messages of the readings it made.
#include "antenna/antenna.h"
#include "app/evaluation.h"
#include "app/station.h"
#include "support/command_line_log.h"
#include "support/program_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc_am_tests {

namespace {

const std::string box_rule(80, '+');
const std::string box_title =
    "+        ANTENNAS FOR AM BROADCAST STATIONS By FCC Chart 73.190 Figure 7       +";
const std::string box_blank = "+" + std::string(78, ' ') + "+";

// One class line: its verdicts as two characters (field, height) and its height as shown.
struct ClassLine {
    const char* verdicts;
    const char* height;
};

std::string class_line(const char* minimum, ClassLine line, const char* name)
{
    return std::string("+ FIELD ") + line.verdicts[0] + " minimum (" + minimum + " mV/m 1kw) & HEIGHT " +
           line.verdicts[1] + " minimum (" + line.height + "m) CLASS " + name;
}

struct EvaluationCase {
    const char* name;
    double wl, mhz, kw;
    const char* mile_cell; // columns 56 to 63 of the data row
    const char* km_cell;   // columns 69 to 76
    ClassLine a, bd, c;
    bool class_a_read; // whether the class A height comes from the chart
};

void PrintTo(const EvaluationCase& c, std::ostream* os) { *os << c.name; }

class Evaluation : public ::testing::TestWithParam<EvaluationCase> {
protected:
    ProgramScenarioWith<CommandLineLog> scenario;

    // Starts the program on the case's station data; it stops at the first SELECT prompt.
    void start(const EvaluationCase& c)
    {
        app::ant_wl = c.wl;
        app::freq = c.mhz;
        app::pwr = c.kw;
        EXPECT_FALSE(scenario.run_program());
    }
};

TEST_P(Evaluation, FillsTheFieldCellsAndTheClassBox)
{
    const EvaluationCase& c = GetParam();
    start(c);
    const std::string data = row_text(14); // columns 53 to 80: the two field cells in their bars
    EXPECT_EQ(data.substr(52), std::string("|  ") + c.mile_cell + "  |  " + c.km_cell + "  | ");
    EXPECT_EQ(attr_mask(14).substr(52), std::string(28, '.'));
    EXPECT_EQ(row_text(16), std::string(80, ' '));
    EXPECT_EQ(row_text(17), box_rule);
    EXPECT_EQ(row_text(18), box_title);
    EXPECT_EQ(row_text(19), box_blank);
    EXPECT_EQ(row_text(20), class_line("362", c.a, "A (old I)   +"));
    EXPECT_EQ(row_text(21), class_line("282", c.bd, "B/D (II/III)+"));
    EXPECT_EQ(row_text(22), class_line("241", c.c, "C (old IV)  +"));
    EXPECT_EQ(row_text(23), box_rule);
    EXPECT_EQ(row_text(24), std::string(80, ' '));
    for (int row = 16; row <= 24; ++row)
        EXPECT_EQ(attr_mask(row), std::string(80, '.')) << "row " << row;

    std::vector<std::string> messages{fig8_message};
    if (c.class_a_read)
        messages.push_back(fig7_message('A'));
    messages.push_back(fig7_message('B'));
    messages.push_back(fig7_message('C'));
    EXPECT_EQ(scenario.term.starting_with("READING"), messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StationData, Evaluation,
    ::testing::Values(
        // 305.7 mV/m from the table; the height compared is 74.925 m.
        EvaluationCase{"initial", 0.25, 1.0, 1.0, "  189.95", "  305.70",
                       {"<<", "133.5"}, {">>", " 70.2"}, {">>", " 50.0"}, true},
        // The power scales the cells by its square root and never changes a verdict.
        EvaluationCase{"four_kw", 0.25, 1.0, 4.0, "  379.91", "  611.40",
                       {"<<", "133.5"}, {">>", " 70.2"}, {">>", " 50.0"}, true},
        EvaluationCase{"quarter_kw", 0.25, 1.0, 0.25, "   94.98", "  152.85",
                       {"<<", "133.5"}, {">>", " 70.2"}, {">>", " 50.0"}, true},
        // Exactly 282.0 mV/m reaches the class B/D minimum; 44.955 m reaches no height.
        EvaluationCase{"field_at_bd_minimum", 0.15, 1.0, 1.0, "  175.23", "  282.00",
                       {"<<", "133.5"}, {"><", " 70.2"}, {"><", " 50.0"}, true},
        // Below 0.75 MHz class A has a fixed 152.0 m and no reading. The cubic reads class B/D
        // between 0.70 and 0.75 MHz: 82.4768 m (the tableau alone gave 82.6383).
        EvaluationCase{"below_class_a_chart", 0.25, 0.74, 1.0, "  189.95", "  305.70",
                       {"<<", "152.0"}, {">>", " 82.5"}, {">>", " 58.4"}, false},
        EvaluationCase{"class_a_chart_starts", 0.25, 0.75, 1.0, "  189.95", "  305.70",
                       {"<<", "152.0"}, {">>", " 82.0"}, {">>", " 58.0"}, true},
        // 217.0 mV/m is below the class C minimum of 241, 249.0 above it.
        EvaluationCase{"lowest_height", 0.05, 1.0, 1.0, "  134.84", "  217.00",
                       {"<<", "133.5"}, {"<<", " 70.2"}, {"<<", " 50.0"}, true},
        EvaluationCase{"class_c_field_reached", 0.075, 1.0, 1.0, "  154.72", "  249.00",
                       {"<<", "133.5"}, {"<<", " 70.2"}, {"><", " 50.0"}, true},
        // Near the poles of the class C and class A curves the heights stay on the chart.
        EvaluationCase{"class_c_pole", 0.25, 1.07, 1.0, "  189.95", "  305.70",
                       {"<<", "126.7"}, {">>", " 68.5"}, {">>", " 48.1"}, true},
        EvaluationCase{"class_a_pole", 0.25, 1.6395, 1.0, "  189.95", "  305.70",
                       {"<<", " 82.3"}, {"><", " 55.3"}, {">>", " 45.0"}, true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

// The box is drawn between the readings: each class line is on the screen before the next
// class's progress message, and the lines below it are not yet.
TEST(EvaluationOrder, DrawsEachClassLineBeforeTheNextReading)
{
    ProgramScenarioWith<CommandLineLog> scenario;
    const CommandLineLog& log = scenario.term;
    app::freq = 1.025;
    EXPECT_FALSE(scenario.run_program());
    const std::string blank(80, ' ');
    EXPECT_EQ(log.row_beside("READING THE EFFECTIVE FIELD", 14).substr(52),
              "|            |            | ");
    EXPECT_EQ(log.row_beside("READING MINIMUM HEIGHT FOR CLASS A", 14).substr(52),
              "|    189.95  |    305.70  | ");
    EXPECT_EQ(log.row_beside("READING MINIMUM HEIGHT FOR CLASS A", 17), blank);
    EXPECT_EQ(log.row_beside("READING MINIMUM HEIGHT FOR CLASS B", 20).substr(42, 17),
              "< minimum (131.5m");
    EXPECT_EQ(log.row_beside("READING MINIMUM HEIGHT FOR CLASS B", 21), blank);
    EXPECT_EQ(log.row_beside("READING MINIMUM HEIGHT FOR CLASS C", 21).substr(42, 17),
              "> minimum ( 69.7m");
    EXPECT_EQ(log.row_beside("READING MINIMUM HEIGHT FOR CLASS C", 22), blank);
    EXPECT_EQ(row_text(22).substr(42, 17), "> minimum ( 49.1m");
}

TEST(EvaluationState, KeepsThe1kmFieldAndLeavesTheClassCMessage)
{
    ProgramScenario scenario;
    app::pwr = 4.0;
    EXPECT_FALSE(scenario.run_program());
    EXPECT_DOUBLE_EQ(app::eff_field, 611.4);
    EXPECT_DOUBLE_EQ(app::ant_m, 74.925);

    // Run again outside the command loop: nothing clears the last progress message.
    app::calc_am();
    EXPECT_EQ(row_text(25), padded(fig7_message('C')));
    EXPECT_EQ(row_text(22).substr(0, 9), "+ FIELD >");
    EXPECT_EQ(console::wherex(), 1);
    EXPECT_EQ(console::wherey(), 24);
    EXPECT_EQ(scenario.term.bells,
              2); // the start-up bell and the SELECT prompt's, none from the evaluation
}

} // namespace

} // namespace calc_am_tests
