// The main screen as drawn at start-up, and the one-letter command loop with its bells.
#include "support/program_text.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

namespace command_loop_tests {

using console::extended_key;

namespace {

const char quit_prompt[] = "DO YOU REALLY WANT TO QUIT <Y>es or <N>o? < >";

class CommandLoopTest : public ::testing::Test {
protected:
    ProgramScenario scenario;
};

TEST_F(CommandLoopTest, StartUpDrawsTheMainScreenAndRingsTwice)
{
    EXPECT_FALSE(scenario.run_program());
    // The whole screen: the data row with the evaluation's field cells, the class box on rows
    // 17 to 23, and the SELECT prompt in place of the last progress message; labels, value cells
    // and the prompt in reverse video.
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(row_text(row), golden_row(row)) << "row " << row;
        EXPECT_EQ(attr_mask(row), golden_attr_row(row)) << "attributes of row " << row;
    }
    EXPECT_EQ(row_text(16), std::string(80, ' '));
    EXPECT_EQ(row_text(24), std::string(80, ' '));
    EXPECT_EQ(row_text(25), padded(select_prompt));
    EXPECT_EQ(console::wherex(), 78);
    EXPECT_EQ(console::wherey(), 25);
    EXPECT_EQ(scenario.term.bells, 2);
}

struct KeyCase {
    const char* name;
    int key;
    int bells_after_start; // bells from the key on, back at the SELECT prompt
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class NoCommandKeys : public ::testing::TestWithParam<KeyCase> {
protected:
    ProgramScenario scenario;
};

TEST_P(NoCommandKeys, RingTwiceAndShowThePromptAgain)
{
    scenario.term.keys({GetParam().key});
    EXPECT_FALSE(scenario.run_program());
    EXPECT_EQ(scenario.term.bells - 2, GetParam().bells_after_start);
    EXPECT_EQ(row_text(25), padded(select_prompt));
    EXPECT_EQ(console::wherex(), 78);
}

// The Up arrow's second code is 72, the code of 'H': it must not open the height entry.
INSTANTIATE_TEST_SUITE_P(Keys, NoCommandKeys,
                         ::testing::Values(KeyCase{"letter", 'x', 2}, KeyCase{"digit", '7', 2},
                                           KeyCase{"up_arrow", extended_key(72), 2},
                                           KeyCase{"f1", extended_key(59), 2},
                                           KeyCase{"code_200", 200, 2}, KeyCase{"tab", 9, 2}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Runs the program once per case: one scenario per case, and no fixture's.
TEST(CommandLoopOneRunPerCase, QuitKeysAskAndOnlyYesEnds)
{
    for (int key : {int('q'), int('Q'), console::key::enter, console::key::esc}) {
        ProgramScenario s;
        s.term.keys({key});
        EXPECT_FALSE(s.run_program());
        EXPECT_EQ(row_text(25).substr(0, 45), quit_prompt);
        EXPECT_EQ(attr_mask(25).substr(0, 46), std::string(45, '#') + ".");
        EXPECT_EQ(console::wherex(), 44);
        EXPECT_EQ(s.term.bells, 3);
    }
    for (int answer : {int('n'), console::key::enter, console::key::esc, int('x')}) {
        ProgramScenario s;
        s.term.keys({'q', answer});
        EXPECT_FALSE(s.run_program());
        EXPECT_EQ(row_text(25), padded(select_prompt));
    }
    for (int answer : {'y', 'Y'}) {
        ProgramScenario s;
        s.term.keys({'q', answer});
        EXPECT_TRUE(s.run_program());
        EXPECT_EQ(s.exit_status, 0);
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(row_text(row), std::string(80, ' '));
        EXPECT_EQ(console::wherex(), 1);
        EXPECT_EQ(console::wherey(), 1);
    }
}

TEST_F(CommandLoopTest, VersionBannerShowsForATimedPause)
{
    scenario.term.keys({'v'});
    EXPECT_FALSE(scenario.run_program());
    ASSERT_EQ(scenario.term.pauses.size(), 1u);
    EXPECT_EQ(scenario.term.pauses[0].ms, 1500);
    const std::string& banner = scenario.term.pauses[0].command_line;
    EXPECT_EQ(banner.find("VARNOK"), 0u);
    EXPECT_EQ(banner.find_last_not_of(' '), 61u); // 62 characters
    EXPECT_EQ(scenario.term.bells, 4);
    EXPECT_EQ(row_text(25), padded(select_prompt));
}

TEST_F(CommandLoopTest, KeysTypedAheadAreDroppedAtThePrompt)
{
    scenario.term.keys({'x'});
    scenario.term.typed_ahead({'q', 'y'}); // waiting when the loop returns to the prompt
    EXPECT_FALSE(scenario.run_program());
    EXPECT_EQ(row_text(25), padded(select_prompt));
}

} // namespace

} // namespace command_loop_tests
