// The chart view from the SELECT prompt: G or g opens it on Figure 8 for the station on the
// screen, Tab and PgDn go on through its three pages and PgUp back, any other key rings once, and Esc, Enter or Q give
// the main screen back exactly as it was, with no chart dots left behind.
#include "support/scripted_terminal.h"

#include "app/station.h"
#include "console/braille.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace plot_view_tests {

using console::extended_key;
namespace scan = console::scan;

namespace {

constexpr int tab = 9, enter = 13, esc = 27;

// The page at the first SELECT prompt of a fresh run.
void main_screen_at_first_prompt(screen_type& out)
{
    ProgramScenario scenario;
    scenario.run_program();
    std::memcpy(out, console::page(), sizeof out);
}

bool any_braille()
{
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col)
            if (console::braille::glyph_at(col, row, console::page()[row - 1][col - 1]))
                return true;
    return false;
}

} // namespace

TEST(ChartView, SwitchesChartsRingsForOtherKeysAndLeavesTheMainScreenAsItWas)
{
    screen_type before;
    main_screen_at_first_prompt(before);
    for (int leave : {esc, enter, int('Q'), int('q')}) {
        ProgramScenario scenario;
        scenario.term.keys({'G'});
        EXPECT_FALSE(scenario.run_program());
        EXPECT_EQ(row_text(1).substr(0, 8), "FIGURE 8");
        EXPECT_TRUE(any_braille());

        ProgramScenario run;
        run.term.keys({'g', tab, 'x', extended_key(scan::pgdn), extended_key(scan::f1),
                       extended_key(scan::pgup), extended_key(scan::home), leave});
        EXPECT_FALSE(run.run_program());
        // Two bells at start-up, one each for x, F1 and Home, one at the prompt again.
        EXPECT_EQ(run.term.bells, 6) << leave;
        EXPECT_EQ(std::memcmp(before, console::page(), sizeof before), 0)
            << "main screen after key " << leave;
        EXPECT_FALSE(any_braille());
    }
}

// Tab and PgDn go on through the three pages and round again, PgUp goes back.
TEST(ChartView, SwitchKeysGoRoundThePages)
{
    struct step {
        std::vector<int> keys;
        const char* title;
    };
    const step steps[] = {
        {{'G', tab}, "FIGURE 7"},
        {{'G', tab, tab}, "GROUND WAVE"},
        {{'G', tab, tab, tab}, "FIGURE 8"},
        {{'G', extended_key(scan::pgdn)}, "FIGURE 7"},
        {{'G', extended_key(scan::pgdn), extended_key(scan::pgdn)}, "GROUND WAVE"},
        {{'G', extended_key(scan::pgup)}, "GROUND WAVE"},
        {{'G', extended_key(scan::pgup), extended_key(scan::pgup)}, "FIGURE 7"},
        {{'G', tab, extended_key(scan::pgup)}, "FIGURE 8"},
    };
    for (const step& st : steps) {
        ProgramScenario scenario;
        for (int key : st.keys)
            scenario.term.keys({key});
        scenario.run_program();
        EXPECT_EQ(row_text(1).substr(0, std::strlen(st.title)), st.title) << st.keys.size() << " keys";
        EXPECT_EQ(scenario.term.bells, 2) << "switching rings no bell";
    }
}

TEST(ChartView, ShowsTheStationOnTheScreen)
{
    ProgramScenario scenario;
    app::freq = 0.74;
    app::ant_wl = 0.4;
    scenario.term.keys({'G'});
    scenario.run_program();
    EXPECT_NE(row_text(24).find("0.400 wl (162.00 m at 0.740 MHz)"), std::string::npos) << row_text(24);
    ProgramScenario figure_7;
    app::freq = 0.74;
    app::ant_wl = 0.4;
    figure_7.term.keys({'G', tab});
    figure_7.run_program();
    EXPECT_NE(row_text(24).find("162.00 m at 0.740 MHz   HEIGHT > A 152.0 m"), std::string::npos)
        << row_text(24);
}

} // namespace plot_view_tests
