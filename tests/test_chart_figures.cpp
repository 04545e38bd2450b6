// The two chart readers as the evaluation calls them: the progress message on a cleared command
// line before every reading, exact hits included, nothing else written and no bell, and the
// reading of the curve asked for.
#include "antenna/antenna.h"
#include "support/command_line_log.h"
#include "support/program_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A screen with something on every row, an old reverse-video prompt on the command line and the
// cursor away from it, so a reader that forgets to clear or to move shows.
class ChartMessages : public ::testing::Test {
protected:
    CommandLineLog log;

    void SetUp() override
    {
        console::reset();
        console::set_terminal(&log);
        for (int row = 1; row <= 24; ++row) {
            console::gotoxy(1, row);
            console::printf("%s", std::string(80, char('a' + row % 26)).c_str());
        }
        console::gotoxy(1, 25);
        console::textattr(112);
        console::cprintf("%s", std::string(79, '#').c_str());
        console::textattr(7);
        console::gotoxy(10, 5);
        before = rows_1_to_24();
    }

    void TearDown() override { console::set_terminal(nullptr); }

    std::string rows_1_to_24() const
    {
        std::string text;
        for (int row = 1; row <= 24; ++row)
            text += row_text(row);
        return text;
    }

    // The message is on row 25, alone, in normal video, handed to the terminal, the cursor
    // right behind it, the rest of the screen as it was, and no bell rung.
    void expect_message(const std::string& message)
    {
        EXPECT_EQ(row_text(25), padded(message));
        EXPECT_EQ(attr_mask(25), std::string(80, '.'));
        ASSERT_FALSE(log.shown.empty());
        EXPECT_EQ(log.shown.back(), padded(message));
        EXPECT_EQ(console::wherex(), int(message.size()) + 1);
        EXPECT_EQ(console::wherey(), 25);
        EXPECT_EQ(rows_1_to_24(), before);
        EXPECT_EQ(log.bells, 0);
    }

    std::string before;
};

TEST_F(ChartMessages, Figure8ShowsItsMessageAndReadsTheChart)
{
    ASSERT_EQ(std::string(fig8_message).size(), 63u);
    EXPECT_NEAR(antenna::figure_8(0.27), 310.4340, 0.00005);
    expect_message(fig8_message);
    const double field = antenna::figure_8(0.427); // in a bracket the cubic reads
    EXPECT_GT(field, 345.0);
    EXPECT_LT(field, 358.4);
    expect_message(fig8_message);
}

TEST_F(ChartMessages, AnExactHitShowsTheMessageToo)
{
    EXPECT_EQ(antenna::figure_8(0.25), 305.7);
    expect_message(fig8_message);
    EXPECT_EQ(antenna::figure_7(1.0, 3), 133.5);
    expect_message(fig7_message('A'));
}

// The letter is 68 minus the class number, so class B/D shows the single letter B.
TEST_F(ChartMessages, Figure7NamesTheClassCurveByOneLetter)
{
    const struct {
        int class_number;
        char letter;
        double height; // at 1.025 MHz
    } classes[] = {{3, 'A', 131.4704}, {2, 'B', 69.7358}, {1, 'C', 49.1037}};
    for (const auto& c : classes) {
        ASSERT_EQ(fig7_message(c.letter).size(), 70u);
        EXPECT_NEAR(antenna::figure_7(1.025, c.class_number), c.height, 0.00005);
        expect_message(fig7_message(c.letter));
    }
    EXPECT_EQ(log.starting_with("READING"),
              (std::vector<std::string>{fig7_message('A'), fig7_message('B'), fig7_message('C')}));
}

} // namespace
