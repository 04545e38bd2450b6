// The keyword and line search: the prompt on row 25, which lines match and in which order,
// where each match is shown and how its row flashes, how the search ends, and the fixed-length
// input of the search text.
#include "info_txt/info_txt.h"
#include "support/browser_scenario.h"
#include "support/line_input_case.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace search_tests {

using console::extended_key;
namespace scan = console::scan;

namespace {

// An extended key reaches the program as two codes, a 0 and then the scan code. One entry in the
// key script therefore costs two reads, and the test that calls cmd_key directly takes the 0
// itself first.
const int alt_k = extended_key(scan::alt_k);
using console::key::backspace;
using console::key::enter;
using console::key::esc;

// Where a match was shown: the top line and the row that flashed.
using Shown = std::pair<int, int>;

// Every key has to be queued before run, which plays the whole script through the browser. A test
// then inspects what is left: the screen, the recorded flashes, the bells and the top line. Each
// TEST_F gets a new scenario, so no keys or flashes carry over.
class SearchTest : public ::testing::Test {
protected:
    BrowserScenario scenario;

    // Opens the browser on text, searches for what with Enter, then answers each continue
    // prompt with a blank until the keys given run out.
    void search(const std::string& text, const std::string& what, int continue_keys = 0)
    {
        queue_search(what, continue_keys);
        ASSERT_FALSE(scenario.run(text));
    }

    // The same on the built-in help text.
    void search_help(const std::string& what, int continue_keys = 0)
    {
        queue_search(what, continue_keys);
        ASSERT_FALSE(scenario.run_help());
    }

    // Keys are appended, so those a test queues beforehand, such as arrows that move the page, are
    // played before Alt-K. With continue_keys at 0 the script runs out at the first continue
    // prompt, which leaves that prompt on the screen to be checked.
    void queue_search(const std::string& what, int continue_keys)
    {
        scenario.term.keys({alt_k});
        scenario.term.type(what);
        scenario.term.keys({enter});
        for (int i = 0; i < continue_keys; ++i)
            scenario.term.keys({' '});
    }

    std::vector<Shown> shown() const
    {
        std::vector<Shown> out;
        for (const auto& flash : scenario.term.flashes) {
            EXPECT_EQ(flash.ms, 300);
            EXPECT_EQ(flash.reverse_rows.size(), 1u) << "one row flashes at a time";
            // EXPECT_EQ lets the loop go on after a failure, so an empty row list must not be
            // indexed. Row 0 stands in for it, and as rows count from 1 it matches no expected
            // pair.
            out.emplace_back(flash.top_line, flash.reverse_rows.empty() ? 0 : flash.reverse_rows[0]);
        }
        return out;
    }

    // The ordinary command line also has PRESS: on row 25, so the text looked for must run on to
    // Enter to tell the two apart.
    bool on_continue_prompt() const { return shown_row(25).find("PRESS:~Enter") != std::string::npos; }
};

TEST_F(SearchTest, AsksOnRow25AfterTheLegendsFirstShadeBlock)
{
    scenario.term.keys({extended_key(scan::pgdn), alt_k});
    ASSERT_FALSE(scenario.run_help());
    // The row is 80 columns: 12 for the line counter, 1, 9 for the prompt and 58 blanks. The
    // prompt ends in column 22 and column 23 stays blank, so typing starts at column 24, where the
    // cursor waits.
    EXPECT_EQ(shown_row(25), "LC:0023/0217~Key Word:" + std::string(58, ' '));
    EXPECT_EQ(attr_mask(25), "############." + std::string(9, '#') + std::string(58, '.'));
    EXPECT_EQ(console::wherex(), 24);
    EXPECT_EQ(console::wherey(), 25);
}

// Tests that run the browser once per case own one scenario per case, and no fixture's.
TEST(SearchOneRunPerCase, EmptySearchTextSearchesNothing)
{
    const std::vector<std::vector<int>> endings = {{enter},
                                                   {esc},
                                                   {'a', 'b', esc},
                                                   {'a', backspace, enter}};
    for (const auto& keys : endings) {
        BrowserScenario s;
        s.term.keys({extended_key(scan::pgdn), alt_k});
        for (int key : keys)
            s.term.keys({key});
        ASSERT_FALSE(s.run_help());
        EXPECT_TRUE(s.term.flashes.empty());
        EXPECT_EQ(s.top_line(), 23);
        EXPECT_EQ(s.term.bells, 3); // two at opening, one as the command line comes back
        EXPECT_EQ(shown_row(25).substr(0, 19), "LC:0023/0217~PRESS:");
        EXPECT_EQ(attr_at(79, 25), 240);
        EXPECT_EQ(row_text(2), help_line(23));
    }
}

TEST_F(SearchTest, MatchFlashesItsRowAndWaitsAtTheContinuePrompt)
{
    search(numbered_text(60), "line 0010");
    EXPECT_EQ(shown(), (std::vector<Shown>{{10, 2}}));
    EXPECT_EQ(scenario.term.flashes[0].command_line.substr(0, 12), "LC:0010/0060");
    EXPECT_EQ(attr_mask(2), std::string(80, '.')); // back to normal after the pause
    EXPECT_EQ(row_text(2).substr(0, 9), "line 0010");
    // n = 9 characters typed: the text in 24 to 32, the prompt in 36 to 58, the cursor at 57.
    EXPECT_EQ(shown_row(25),
              "LC:0010/0060~Key Word: line 0010   PRESS:~Enter~or~Esc~<~>" + std::string(22, ' '));
    // The typed text does not share the prompt's attribute: the 13 dots are the blank in column
    // 23, the nine characters in 24 to 32 and the three blanks before the continue prompt.
    EXPECT_EQ(attr_mask(25), "############." + std::string(9, '#') + std::string(13, '.') +
                                 "######.#####.##.###.#.#" + std::string(22, '.'));
    EXPECT_EQ(console::wherex(), 57);
    EXPECT_EQ(console::wherey(), 25);
}

TEST_F(SearchTest, TwentyCharactersPutThePromptAtTheFarRight)
{
    // The prompt starts three columns after the text: 24 + 20 + 3 = 47, which is index 46 of the
    // row. Its 23 characters end in column 69, leaving 11 blanks, and the cursor stands between
    // the brackets at 68.
    search(browser_text({"abcdefghijklmnopqrstuvwxyz"}), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(shown(), (std::vector<Shown>{{0, 2}}));
    EXPECT_EQ(shown_row(25).substr(46), "PRESS:~Enter~or~Esc~<~>" + std::string(11, ' '));
    EXPECT_EQ(console::wherex(), 68);
}

TEST_F(SearchTest, SearchStartsAtTheTopLine)
{
    scenario.term.keys({extended_key(scan::down), extended_key(scan::down), extended_key(scan::down)});
    search(numbered_text(60), "fixture", 2);
    EXPECT_EQ(shown(), (std::vector<Shown>{{3, 2}, {4, 2}, {5, 2}}));
}

TEST(SearchOneRunPerCase, LetterCaseMattersOnNeitherSide)
{
    std::string text =
        browser_text({"nothing here", "The Antenna Height", "ANTENNA", "antenna", "ant enna"});
    for (const char* what : {"antenna", "ANTENNA", "aNtEnNa"}) {
        BrowserScenario s;
        s.term.keys({alt_k});
        s.term.type(what);
        s.term.keys({enter, ' ', ' ', ' '});
        ASSERT_FALSE(s.run(text));
        std::vector<int> rows;
        for (const auto& flash : s.term.flashes)
            rows.push_back(flash.reverse_rows.at(0));
        EXPECT_EQ(rows, (std::vector<int>{3, 4, 5})) << what;
        EXPECT_EQ(shown_row(25).find("PRESS:~Enter"), std::string::npos) << "the search has ended";
    }
}

TEST_F(SearchTest, NextMatchCanBeTheNextLineAndTheLastMatchEndsTheSearch)
{
    search(browser_text({"a key", "key", "keys", "none", "monkey"}), "key", 4);
    EXPECT_EQ(shown(), (std::vector<Shown>{{0, 2}, {0, 3}, {0, 4}, {0, 6}}));
    EXPECT_FALSE(on_continue_prompt());
    EXPECT_EQ(scenario.term.bells, 3);
}

// 30 lines: matches from line 8 on lie beyond end - 22 and show on the last page (top 8).
TEST_F(SearchTest, MatchBeforeTheLastPageShowsOnTheTopRow)
{
    search(numbered_text(30), "line 0007", 0);
    EXPECT_EQ(shown(), (std::vector<Shown>{{7, 2}}));
}

TEST_F(SearchTest, MatchOnTheLastPageFlashesItsOwnRow)
{
    search(numbered_text(30), "line 0025", 0);
    ASSERT_EQ(scenario.term.flashes.size(), 1u);
    EXPECT_EQ(scenario.term.flashes[0].top_line, 8);
    EXPECT_EQ(scenario.term.flashes[0].reverse_rows, std::vector<int>{19});
    EXPECT_EQ(row_text(19).substr(0, 9), "line 0025");
}

TEST_F(SearchTest, OneBlankMatchesEveryLine)
{
    search(numbered_text(30), " ", 30);
    std::vector<Shown> expected;
    for (int m = 0; m < 30; ++m)
        expected.emplace_back(m <= 7 ? m : 8, m <= 7 ? 2 : m - 6);
    EXPECT_EQ(shown(), expected);
    EXPECT_FALSE(on_continue_prompt());
    EXPECT_EQ(scenario.top_line(), 8);
}

TEST_F(SearchTest, ShortTextShowsTheMatchOnItsOwnRowFromTheTop)
{
    search(numbered_text(5), "LINE 0003");
    EXPECT_EQ(shown(), (std::vector<Shown>{{0, 5}}));
}

TEST_F(SearchTest, EscAtTheContinuePromptLeavesThePageAtTheMatch)
{
    scenario.term.keys({alt_k});
    scenario.term.type("fixture");
    scenario.term.keys({enter, ' ', esc});
    ASSERT_FALSE(scenario.run(numbered_text(60)));
    EXPECT_EQ(shown(), (std::vector<Shown>{{0, 2}, {1, 2}}));
    EXPECT_EQ(scenario.top_line(), 1);
    EXPECT_EQ(row_text(2).substr(0, 9), "line 0001");
    EXPECT_EQ(shown_row(25).substr(0, 19), "LC:0001/0060~PRESS:");
    EXPECT_EQ(scenario.term.bells, 3);
}

// An extended key at the continue prompt is one key: it goes on to the next match only.
TEST_F(SearchTest, ArrowAtTheContinuePromptGoesOnByOneMatch)
{
    scenario.term.keys({alt_k});
    scenario.term.type("fixture");
    // If only the first of the arrow's two codes were read at this prompt, the second would answer
    // the next one and a third match would flash. Two flashes and a prompt still waiting show that
    // both were consumed together.
    scenario.term.keys({enter, extended_key(scan::down)});
    ASSERT_FALSE(scenario.run(numbered_text(60)));
    EXPECT_EQ(shown(), (std::vector<Shown>{{0, 2}, {1, 2}}));
    EXPECT_TRUE(on_continue_prompt());
}

TEST_F(SearchTest, NumberTooLargeForAnIntFindsNoLine)
{
    // Twenty digits fill the whole field and exceed any int. A value that wrapped round to a valid
    // index would flash a line, so no flash and an unmoved page are expected.
    search(numbered_text(30), "99999999999999999999");
    EXPECT_TRUE(scenario.term.flashes.empty());
    EXPECT_EQ(scenario.top_line(), 0);
}

// On the built-in text, whose lines never hold the digits 217, a number finds its line by the
// index appended to the copy.
TEST_F(SearchTest, NumberFindsTheLineOfThatIndex)
{
    search_help("0100");
    EXPECT_EQ(shown(), (std::vector<Shown>{{100, 2}}));
}

TEST_F(SearchTest, NumberWithoutLeadingZeroFindsEarlierDigitsFirst)
{
    search_help("100", 217);
    const auto& flashes = scenario.term.flashes;
    ASSERT_FALSE(flashes.empty());
    EXPECT_LT(flashes.front().top_line, 100) << "an earlier line holds the digits 100";
    bool reached_100 = false;
    for (const auto& flash : flashes)
        reached_100 =
            reached_100 || (flash.top_line == 100 && flash.reverse_rows == std::vector<int>{2});
    EXPECT_TRUE(reached_100);
}

TEST(SearchOneRunPerCase, SearchFor217FindsTheEndLineFromAnyPage)
{
    // 195 is the top of the last page, 217 - 22, and 194 the page just before it. The result has
    // to be the same from either side of that edge.
    for (int start : {0, 100, 194, 195}) {
        BrowserScenario s;
        // This first run only loads the help text and ends when its keys do. The browser's state
        // stays in place for the direct calls that follow.
        s.term.keys({extended_key(scan::end)});
        ASSERT_FALSE(s.run_help());
        // line_count holds the top line of the page, not a total. It is set before display_scrn so
        // that the page drawn and the search's starting point agree.
        info_txt::line_count = start;
        info_txt::display_scrn();
        s.term.keys({alt_k, '2', '1', '7', enter});
        ASSERT_EQ(console::getch(), 0);                  // the key loop's part: the first code of Alt-K
        EXPECT_THROW(info_txt::cmd_key(), script_ended); // the keys run out at the continue prompt
        ASSERT_EQ(s.term.flashes.size(), 1u) << "from " << start;
        // The end line has index 217 and shows on row 217 - 195 + 2 = 24, below the last line of
        // text on row 23.
        EXPECT_EQ(s.term.flashes[0].top_line, 195);
        EXPECT_EQ(s.term.flashes[0].reverse_rows, std::vector<int>{24});
    }
}

TEST_F(SearchTest, AnyKeyAfterAMatchOnTheEndLineEndsTheSearch)
{
    queue_search("217", 0);
    // Nothing follows the end line, so even a key other than Esc or a blank brings back the
    // command line instead of another match.
    scenario.term.keys({'x'});
    ASSERT_FALSE(scenario.run_help());
    EXPECT_EQ(scenario.term.flashes.size(), 1u);
    EXPECT_FALSE(on_continue_prompt());
    EXPECT_EQ(scenario.top_line(), 195);
    EXPECT_EQ(row_text(25).substr(0, 12), "LC:0195/0217");
    EXPECT_EQ(row_text(23), help_line(216));
    EXPECT_EQ(row_text(24), std::string(80, ' '));
    EXPECT_EQ(scenario.term.bells, 3);
}

// The field starts at column 24; what it takes is followed by NULs.
class SearchInput : public ::testing::TestWithParam<LineInputCase> {
protected:
    BrowserScenario scenario;
};

TEST_P(SearchInput, ReadsAtMostTwentyCharactersFollowedByNuls)
{
    const LineInputCase& c = GetParam();
    char field[21];
    // Filling the field first means that every NUL found afterwards was written by get_string. The
    // array has 21 bytes, 20 for characters and one for the final NUL.
    std::memset(field, 'X', sizeof field);
    for (int key : c.keys)
        scenario.term.keys({key});
    // Echo begins wherever the cursor stands, so it is put at column 24 first. That is index 23 in
    // the row compared below.
    console::gotoxy(24, 25);
    info_txt::get_string(field, 20);
    EXPECT_EQ(std::string(field), c.taken);
    for (size_t i = c.taken.size(); i < sizeof field; ++i)
        ASSERT_EQ(field[i], '\0') << "byte " << i;
    EXPECT_EQ(scenario.term.bells, c.bells);
    EXPECT_EQ(console::wherex(), c.cursor_col);
    EXPECT_EQ(row_text(25).substr(23, c.echo.size()), c.echo);
}

const std::string twenty = "abcdefghijklmnopqrst";

// Each case gives its name, keys, text taken, echo, bells and final cursor column. The column is
// 24 plus the length still standing: 27 for key, 44 for a full field. An arrow rings twice in a
// full field because each of its two codes is refused, yet both are dropped silently while there
// is room. The trailing blank in an echo checks that the cell after the text was left or made
// empty.
INSTANTIATE_TEST_SUITE_P(
    Keys, SearchInput,
    ::testing::Values(
        LineInputCase{"enter_ends", keys_of("key", {enter}), "key", "key", 0, 27},
        LineInputCase{"esc_gives_empty_but_leaves_the_echo", keys_of("key", {esc}), "", "key", 0, 27},
        LineInputCase{"enter_at_once", {enter}, "", " ", 0, 24},
        LineInputCase{"full_field_rings_for_a_letter", keys_of(twenty, {'u', enter}), twenty,
                      twenty + " ", 1, 44},
        LineInputCase{"full_field_rings_twice_for_an_arrow",
                      keys_of(twenty, {extended_key(scan::left), enter}), twenty, twenty + " ", 2, 44},
        LineInputCase{"backspace_makes_room_in_a_full_field",
                      keys_of(twenty, {'u', backspace, 'z', enter}), "abcdefghijklmnopqrsz",
                      "abcdefghijklmnopqrsz ", 1, 44},
        LineInputCase{"backspace_at_the_start_does_nothing",
                      {backspace, 'a', backspace, backspace, 'b', enter},
                      "b",
                      "b ",
                      0,
                      25},
        LineInputCase{"codes_above_127_and_controls_dropped_silently",
                      {'a', 128, 200, 255, 1, 9, 10, 'b', enter},
                      "ab",
                      "ab ",
                      0,
                      26},
        LineInputCase{"arrow_with_room_dropped_silently",
                      {'a', extended_key(scan::up), 'b', enter},
                      "ab",
                      "ab ",
                      0,
                      26},
        LineInputCase{"code_127_is_taken", {127, enter}, "\x7f", "\x7f", 0, 25}),
    line_input_case_name);

} // namespace

} // namespace search_tests
