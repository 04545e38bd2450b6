// The browser as a whole: that its stores show on the screen, its key loop, leaving it with Esc, opening
// it again, and the main screen that the command loop puts back afterwards.
#include "info_txt/info_txt.h"
#include "support/browser_scenario.h"

#include <gtest/gtest.h>

#include <cstring>

namespace browser_tests {

using console::extended_key;
namespace scan = console::scan;
using console::key::enter;
using console::key::esc;
using console::key::tab;

namespace {

TEST(VideoPage, StoresGoToTheConsolePage)
{
    BrowserScenario scenario;
    EXPECT_EQ(info_txt::screen_addr(), &console::page());
    // The browser is not run in this test, so the page address it would draw on is set by hand
    // before the store.
    info_txt::screen_ptr = info_txt::screen_addr();
    // Column comes first and both count from 1, so (80, 25) is the last cell of the screen, the
    // one row_text(25).back() reads.
    info_txt::video_cell(80, 25) = scrn_char{'Z', 112};
    EXPECT_EQ(row_text(25).back(), 'Z');
    EXPECT_EQ(attr_at(80, 25), 112);
}

TEST(BrowserLoop, KeysThatAreNoCommandOnlyRing)
{
    BrowserScenario scenario;
    // Page Down is the one command here. The script ends without Esc, so run_help() returns false
    // with the browser's screen still up to be checked.
    scenario.term.keys({extended_key(scan::pgdn), 'a', '7', ' ', enter, tab, 200});
    ASSERT_FALSE(scenario.run_help());
    // Two bells come from opening the browser and one from each of the six keys after Page Down.
    EXPECT_EQ(scenario.term.bells, 2 + 6);
    // One page is 23 lines, so the top line goes from 0 to 23 and the six other keys leave it
    // there.
    EXPECT_EQ(scenario.top_line(), 23);
    EXPECT_EQ(row_text(25).substr(0, 12), "LC:0023/0217");
    EXPECT_EQ(console::wherex(), 79);
    EXPECT_EQ(console::wherey(), 25);
}

TEST(BrowserLoop, EscClearsTheScreenAndReturnsZero)
{
    BrowserScenario scenario;
    scenario.term.keys({extended_key(scan::pgdn), esc});
    // Starts at a value other than the expected 0, so the check below passes only on what
    // info_txt() returned.
    int status = -1;
    try {
        status = info_txt::info_txt();
    } catch (const script_ended&) {
        FAIL() << "the browser did not end at Esc";
    }
    EXPECT_EQ(status, 0);
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(row_text(row), std::string(80, ' ')) << "row " << row;
        EXPECT_EQ(attr_mask(row), std::string(80, '.')) << "row " << row;
    }
    EXPECT_EQ(console::wherex(), 1);
    EXPECT_EQ(console::wherey(), 1);
}

// The whole screen at the SELECT prompt, characters and attributes.
struct ScreenImage {
    screen_type cells;
    // Copies the live page at construction, so where an object is declared decides which moment it
    // holds.
    ScreenImage() { std::memcpy(cells, console::page(), sizeof cells); }
    bool operator==(const ScreenImage& other) const
    {
        return std::memcmp(cells, other.cells, sizeof cells) == 0;
    }
};

// Goes row by row and gives the first differing cell counted from 1: cells[24][79] is column 80,
// row 25. Equal images give an empty string.
std::string difference(const ScreenImage& a, const ScreenImage& b)
{
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 80; ++col)
            if (a.cells[row][col].ch != b.cells[row][col].ch ||
                a.cells[row][col].attr != b.cells[row][col].attr)
                return "first difference at column " + std::to_string(col + 1) + ", row " +
                       std::to_string(row + 1);
    return "";
}

TEST(BrowserInProgram, MainScreenComesBackExactlyAfterEsc)
{
    // The lambda ends the first scenario before the loop starts its own, while the image is copied
    // with that scenario still alive.
    ScreenImage before = [] {
        ProgramScenario scenario;
        scenario.run_program();
        return ScreenImage();
    }();
    for (int key : {'?', '/', 'I', 'i'}) {
        ProgramScenario scenario;
        // Pages, finds the end line (the one line holding 217) and leaves.
        scenario.term.keys({key, extended_key(scan::pgdn), extended_key(scan::alt_k), '2', '1', '7',
                            enter, ' ', extended_key(scan::home), esc});
        scenario.run_program();
        // Without this check a key that opened nothing would pass too, as the main screen would
        // then never have changed.
        ASSERT_EQ(scenario.term.pauses.size(), 1u) << "the browser ran and flashed the end line";
        EXPECT_EQ(scenario.term.pauses[0].ms, 300);
        ScreenImage after;
        EXPECT_TRUE(after == before) << "key " << char(key) << ": " << difference(before, after);
        EXPECT_EQ(console::wherex(), 78);
        EXPECT_EQ(console::wherey(), 25);
    }
}

TEST(BrowserInProgram, OpeningAgainStartsAtLineZero)
{
    ProgramScenario scenario;
    scenario.term.keys({'i', extended_key(scan::end), esc, '?'});
    scenario.run_program();
    EXPECT_EQ(info_txt::line_count, 0);
    EXPECT_EQ(info_txt::end, 217);
    EXPECT_EQ(row_text(25).substr(0, 12), "LC:0000/0217");
    EXPECT_EQ(row_text(2), help_line(0));
    EXPECT_EQ(scenario.term.bells,
              2 + 2 + 1 + 2); // start-up, first opening, the prompt again, second opening
}

} // namespace

} // namespace browser_tests
