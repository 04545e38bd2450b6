// The chart readers' progress messages as the evaluation shows them: each on a command line
// cleared of the prompt before it, alone and in normal video, handed to the terminal before the
// reading's work, exact hits included, with nothing above the data row touched and no bell.
#include "antenna/antenna.h"
#include "app/evaluation.h"
#include "app/station.h"
#include "support/command_line_log.h"
#include "support/program_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chart_figures_tests {

namespace {

// A screen with something on every row, an old reverse-video prompt on the command line and the
// cursor away from it, so an evaluation whose messages forget to clear or to move shows.
class ChartMessages : public ::testing::Test {
protected:
    CommandLineLog log;

    void SetUp() override
    {
        console::reset();
        app::reset_station_data();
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
        before = rows_above_the_data_row();
    }

    void TearDown() override { console::set_terminal(nullptr); }

    static std::string rows_above_the_data_row()
    {
        std::string text;
        for (int row = 1; row < 14; ++row)
            text += row_text(row);
        return text;
    }

    // Evaluates the station, then checks every page shown with a progress message on it: the
    // message alone on row 25 in normal video. Returns the messages in the order shown.
    std::vector<std::string> evaluate_at(double wl, double mhz)
    {
        app::ant_wl = wl;
        app::freq = mhz;
        app::calc_am();
        std::vector<std::string> messages;
        for (std::size_t i = 0; i < log.shown.size(); ++i) {
            const std::string& line = log.shown[i];
            if (line.rfind("READING", 0) != 0)
                continue;
            messages.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            EXPECT_EQ(line, padded(messages.back()));
            EXPECT_EQ(log.shown_attrs[i], std::string(80, '\x07')) << messages.back();
        }
        EXPECT_EQ(rows_above_the_data_row(), before);
        EXPECT_EQ(log.bells, 0);
        return messages;
    }

    std::string before;
};

// The class letter names the curve: B/D shows the single letter B. At 1.025 MHz every class
// height is read from Figure 7.
TEST_F(ChartMessages, EveryReadingShowsItsMessageFirst)
{
    ASSERT_EQ(std::string(fig8_message).size(), 63u);
    ASSERT_EQ(fig7_message('A').size(), 70u);
    EXPECT_EQ(evaluate_at(0.27, 1.025),
              (std::vector<std::string>{fig8_message, fig7_message('A'), fig7_message('B'),
                                        fig7_message('C')}));
}

// 0.25 wl and 1.0 MHz are points of the charts' tables: the messages show all the same.
TEST_F(ChartMessages, AnExactHitShowsTheMessageToo)
{
    EXPECT_EQ(evaluate_at(0.25, 1.0), (std::vector<std::string>{fig8_message, fig7_message('A'),
                                                                fig7_message('B'), fig7_message('C')}));
}

} // namespace

} // namespace chart_figures_tests
