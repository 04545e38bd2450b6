// The screen's R key: the class box under the rule in force and back under the 1991 rule, with
// the evaluation run again each time (its progress messages on the command line), and the 1991
// screen the start-up screen cell for cell.
#include "app/station.h"
#include "support/command_line_log.h"
#include "support/program_text.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <string>

namespace screen_rule_tests {

namespace {

const char* const in_force_box[] = {
    "+        MINIMUM FIELDS OF 73.189(b)(2) IN FORCE SINCE 18 FEBRUARY 2016        +",
    "+ FIELD > minimum (275 mV/m 1kw) & HEIGHT < minimum (133.5m) CLASS A (old I)   +",
    "+ FIELD > minimum (215 mV/m 1kw) & HEIGHT > minimum ( 70.2m) CLASS B/D (II/III)+",
    "+ FIELD > minimum (180 mV/m 1kw) & HEIGHT > minimum ( 50.0m) CLASS C (old IV)  +",
};

TEST(ScreenRule, RShowsTheRuleInForceAndOnlyTheClassBoxChanges)
{
    ProgramScenarioWith<CommandLineLog> scenario;
    scenario.term.keys({'R'});
    EXPECT_FALSE(scenario.run_program());
    EXPECT_EQ(app::screen_rule, antenna::rule::since_2016);
    for (int row = 19; row <= 22; ++row)
        EXPECT_EQ(row_text(row), in_force_box[row - 19]) << "row " << row;
    for (int row = 1; row <= 25; ++row) {
        if (row < 19 || row > 22) {
            EXPECT_EQ(row_text(row), golden_row(row)) << "row " << row;
        }
        EXPECT_EQ(attr_mask(row), golden_attr_row(row)) << "attributes of row " << row;
    }
    // The evaluation ran again: its last progress message came after the R.
    const auto& shown = scenario.term.shown;
    bool class_c_read = false;
    for (std::size_t i = 0; i < shown.size(); ++i)
        class_c_read =
            class_c_read || (i > 2 && shown[i].rfind("READING MINIMUM HEIGHT FOR CLASS C", 0) == 0);
    EXPECT_TRUE(class_c_read);
    // The prompt came back with one bell, as after every command: start-up's two, then one.
    EXPECT_EQ(scenario.term.bells, 3);
}

TEST(ScreenRule, RAgainIsTheStartUpScreenCellForCell)
{
    ProgramScenario scenario;
    scenario.term.keys({'r', 'R'});
    EXPECT_FALSE(scenario.run_program());
    EXPECT_EQ(app::screen_rule, antenna::rule::of_1991);
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(row_text(row), golden_row(row)) << "row " << row;
        EXPECT_EQ(attr_mask(row), golden_attr_row(row)) << "attributes of row " << row;
    }
}

// An entry keeps the rule: the evaluation after it judges by the rule on the screen.
TEST(ScreenRule, AnEntryKeepsTheRuleOnTheScreen)
{
    ProgramScenario scenario;
    scenario.term.keys({'R', 'H'});
    scenario.term.type("0.125\r\r");
    EXPECT_FALSE(scenario.run_program());
    EXPECT_EQ(row_text(19), in_force_box[0]);
    EXPECT_EQ(row_text(20).substr(0, 34), "+ FIELD > minimum (275 mV/m 1kw) &");
}

} // namespace

} // namespace screen_rule_tests
