// The two chart readers as the evaluation calls them: the progress message on a cleared command
// line before every reading, exact hits included, and nothing else written or changed.
#include "antenna/antenna.h"
#include "antenna/chart_reader.h"
#include "app/station.h"
#include "support/command_line_log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string fig8_message = "READING THE EFFECTIVE FIELD FROM FCC CHART 73.190 Figure 8. . .";

std::string fig7_message(char letter)
{
    return std::string("READING MINIMUM HEIGHT FOR CLASS ") + letter + " FROM FCC CHART 73.190 Figure 7. . .";
}

std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// A screen with something on every row, an old reverse-video prompt on the command line and the
// cursor away from it, so a reader that forgets to clear or to move shows.
class ChartMessages : public ::testing::Test {
protected:
    ProgramScenario scenario;
    CommandLineLog log;

    void SetUp() override
    {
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

    std::string rows_1_to_24() const
    {
        std::string text;
        for (int row = 1; row <= 24; ++row)
            text += row_text(row);
        return text;
    }

    // The message is on row 25, alone, in normal video, handed to the terminal, the cursor
    // right behind it, and the rest of the screen as it was.
    void expect_message(const std::string& message)
    {
        EXPECT_EQ(row_text(25), padded(message));
        EXPECT_EQ(attr_mask(25), std::string(80, '.'));
        ASSERT_FALSE(log.shown.empty());
        EXPECT_EQ(log.shown.back(), padded(message));
        EXPECT_EQ(console::wherex(), int(message.size()) + 1);
        EXPECT_EQ(console::wherey(), 25);
        EXPECT_EQ(rows_1_to_24(), before);
    }

    std::string before;
};

TEST_F(ChartMessages, Figure8ShowsItsMessageAndReadsTheChart)
{
    ASSERT_EQ(fig8_message.size(), 63u);
    EXPECT_EQ(antenna::figure_8(0.27), antenna::read_figure_8(0.27).value);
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
    } classes[] = {{3, 'A'}, {2, 'B'}, {1, 'C'}};
    for (const auto& c : classes) {
        ASSERT_EQ(fig7_message(c.letter).size(), 70u);
        EXPECT_EQ(antenna::figure_7(1.025, c.class_number),
                  antenna::read_figure_7(1.025, c.class_number).value);
        expect_message(fig7_message(c.letter));
    }
    EXPECT_EQ(log.starting_with("READING"),
              (std::vector<std::string>{fig7_message('A'), fig7_message('B'), fig7_message('C')}));
}

TEST_F(ChartMessages, ReadingLeavesTheStationDataAlone)
{
    app::freq = 1.3;
    app::ant_wl = 0.4;
    app::pwr = 2.0;
    app::eff_field = 1.5;
    app::ant_m = app::ant_ft = app::ant_deg = 7.0;
    antenna::figure_8(0.3);
    antenna::figure_7(0.9, 2);
    EXPECT_EQ(app::freq, 1.3);
    EXPECT_EQ(app::ant_wl, 0.4);
    EXPECT_EQ(app::pwr, 2.0);
    EXPECT_EQ(app::eff_field, 1.5);
    EXPECT_EQ(app::ant_m, 7.0);
    EXPECT_EQ(app::ant_ft, 7.0);
    EXPECT_EQ(app::ant_deg, 7.0);
    EXPECT_EQ(log.bells, 0);
}

} // namespace
