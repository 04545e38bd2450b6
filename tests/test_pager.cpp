// The pager: the first page, the title, the key legend with the line counter, the navigation
// keys on the built-in text, and the drawing of lines (TABs, cut lines, short texts) on small
// fixture texts.
#include "info_txt/info_txt.h"
#include "support/browser_scenario.h"

#include <gtest/gtest.h>

namespace pager_tests {

namespace scan = console::scan;

namespace {

// Row 25 as the pager leaves it, shade blocks as '~', and its attributes: '#' 112, '.' 7,
// '?' the blinking mark (240) at column 79.
const char legend_row[] =
    "LC:0000/0217~PRESS:~~Home~~End~~PgUp~~PgDn~~\x18~~\x19~~Alt_K=Key_Word~~Esc=Quit~~~<~>";
// The mask has one character for each of the 80 columns of legend_row; its '?' at column 79 falls
// between the angle brackets that close the legend.
const char legend_mask[] =
    "############.######..####..###..####..####..#..#..##############..########...#?#";

// Builds the first 12 characters of row 25 from the top line and the end value: 195 and 217 give
// LC:0195/0217.
std::string counter(int top, int end)
{
    char text[16];
    std::snprintf(text, sizeof text, "LC:%04d/%04d", top, end);
    return text;
}

// Checks that rows 2 to 24 show the built-in text from line top on.
void expect_help_page(int top)
{
    for (int r = 0; r < 23; ++r) {
        int k = top + r;
        std::string expected = k < 217 ? help_line(k) : std::string(80, ' ');
        ASSERT_EQ(row_text(r + 2), expected) << "row " << r + 2 << " from top line " << top;
    }
    EXPECT_EQ(row_text(25).substr(0, 12), counter(top, 217));
}

// GoogleTest builds a new fixture for each test, so no scenario is shared. The pager's line_count
// and end lie outside the fixture, and each test runs a text before it uses them.
class PagerTest : public ::testing::Test {
protected:
    BrowserScenario scenario;
};

TEST_F(PagerTest, OpensAtLineZeroWithTitleLegendAndTwoBells)
{
    EXPECT_FALSE(scenario.run_help());
    EXPECT_EQ(scenario.term.bells, 2);
    EXPECT_EQ(scenario.top_line(), 0);
    expect_help_page(0);

    std::string title = shown_row(1);
    // 32 shade blocks, 14 characters of title and 34 blocks make the 80 columns, which puts the
    // title on columns 33 to 46, the range that has attribute 1 below.
    EXPECT_EQ(title, std::string(32, '~') + "+++ VARNOK +++" + std::string(34, '~'));
    for (int col = 1; col <= 80; ++col)
        EXPECT_EQ(attr_at(col, 1), col >= 33 && col <= 46 ? 1 : 7) << "title column " << col;

    EXPECT_EQ(shown_row(25), legend_row);
    EXPECT_EQ(attr_mask(25), legend_mask);
    // 240 is the legend's 112 plus the blink bit, 128. The cursor must rest on this same cell.
    EXPECT_EQ(attr_at(79, 25), 240);
    EXPECT_EQ(console::wherex(), 79);
    EXPECT_EQ(console::wherey(), 25);
    for (int row = 2; row <= 24; ++row)
        EXPECT_EQ(attr_mask(row), std::string(80, '.')) << "row " << row;
}

// One series of key presses from a given top line. keys and tops must have the same length,
// because the test reads tops at the index of each key.
struct KeyCase {
    const char* name;
    int start;             // top line before the keys
    std::vector<int> keys; // scan codes
    std::vector<int> tops; // top line after each key
    int bells;             // bells the keys ring
};

// GoogleTest finds this function through the namespace of KeyCase, so it must stay beside the
// type; a failure then prints the case's name and not the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class PagerKeys : public ::testing::TestWithParam<KeyCase> {
protected:
    BrowserScenario scenario;
};

TEST_P(PagerKeys, MoveTheTopLineAndRedrawThePage)
{
    const KeyCase& c = GetParam();
    ASSERT_FALSE(scenario.run_help());
    // Setting the top line directly and redrawing reaches the start without a key press.
    info_txt::line_count = c.start;
    info_txt::display_scrn();
    // Taken after the opening, whose two bells must not count as the keys'.
    int bells_before = scenario.term.bells;
    for (size_t i = 0; i < c.keys.size(); ++i) {
        // A stray character in the text area shows whether the key redrew the page.
        console::page()[11][40].ch = '@';
        scenario.press(c.keys[i]);
        ASSERT_EQ(scenario.top_line(), c.tops[i]) << "after key " << i + 1;
        expect_help_page(c.tops[i]);
    }
    EXPECT_EQ(scenario.term.bells - bells_before, c.bells);
    EXPECT_EQ(console::wherex(), 79);
    EXPECT_EQ(console::wherey(), 25);
    EXPECT_EQ(attr_mask(25), legend_mask);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PagerKeys,
    ::testing::Values(
        KeyCase{"pgdn_to_the_last_page",
                0,
                std::vector<int>(10, scan::pgdn),
                {23, 46, 69, 92, 115, 138, 161, 184, 195, 195},
                0},
        KeyCase{"pgup_to_the_top",
                195,
                std::vector<int>(10, scan::pgup),
                {172, 149, 126, 103, 80, 57, 34, 11, 0, 0},
                0},
        KeyCase{"end_from_the_top_and_from_the_middle",
                0,
                {scan::end, scan::home, scan::pgdn, scan::end},
                {195, 0, 23, 195},
                0},
        KeyCase{"home_from_the_last_page", 195, {scan::home}, {0}, 0},
        KeyCase{"up_at_the_top_stays", 0, {scan::up, scan::up}, {0, 0}, 0},
        KeyCase{"up_and_down_by_one", 100, {scan::up, scan::down, scan::down}, {99, 100, 101}, 0},
        KeyCase{"down_from_194_reaches_195_and_stays", 194, {scan::down, scan::down}, {195, 195}, 0},
        KeyCase{"pgup_from_24_and_from_23",
                24,
                {scan::pgup, scan::pgdn, scan::up, scan::pgup},
                {1, 24, 23, 0},
                0},
        KeyCase{"f1_and_left_ring_and_redraw", 46, {scan::f1, scan::left}, {46, 46}, 2}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PagerTest, LastPageShowsLine216OnRow23AndABlankRow24)
{
    ASSERT_FALSE(scenario.run_help());
    scenario.press(scan::end);
    EXPECT_EQ(row_text(25).substr(0, 12), "LC:0195/0217");
    EXPECT_EQ(row_text(23), help_line(216));
    EXPECT_EQ(row_text(24), std::string(80, ' '));
}

TEST_F(PagerTest, DrawingTheTextAreaWritesCharactersOnly)
{
    // Row 5 is given attribute 112 before the key: if the redraw wrote attributes too, its mask
    // would no longer be all '#'.
    ASSERT_FALSE(scenario.run_help());
    for (int col = 1; col <= 80; ++col)
        console::page()[4][col - 1].attr = 112;
    // The opening leaves the cursor at column 79 of row 25; moving it elsewhere shows that a page
    // key does not put it back.
    console::gotoxy(5, 7);
    scenario.press(scan::pgdn);
    EXPECT_EQ(attr_mask(5), std::string(80, '#'));
    EXPECT_EQ(attr_mask(25), legend_mask);
    EXPECT_EQ(console::wherex(), 5); // the cursor stays where it was
    EXPECT_EQ(console::wherey(), 7);
}

TEST_F(PagerTest, TabsShowAsFiveBlanksAndLinesAreCutAtColumn80)
{
    // The line has 85 characters, so five are lost; the 'E' at index 79 proves that the cut comes
    // after column 80 and not one earlier.
    std::string long_line(85, 'L');
    long_line[79] = 'E'; // the last character that fits
    ASSERT_FALSE(scenario.run(browser_text({
        "a\tb",
        "\t\tx",
        std::string(76, 'x') + "\tyz",
        std::string(79, 'x') + "\t" + "z",
        long_line,
        "after",
    })));
    EXPECT_EQ(row_text(2), "a     b" + std::string(73, ' '));
    EXPECT_EQ(row_text(3), "          x" + std::string(69, ' '));
    // 76 characters and five blanks would make 81 columns, so only four blanks fit and "yz" is
    // lost.
    EXPECT_EQ(row_text(4), std::string(76, 'x') + "    ");
    EXPECT_EQ(row_text(5), std::string(79, 'x') + " ");
    EXPECT_EQ(row_text(6), long_line.substr(0, 80));
    EXPECT_EQ(row_text(7), "after" + std::string(75, ' ')); // the cut part is no line of its own
    EXPECT_EQ(info_txt::end, 6);
}

TEST_F(PagerTest, LineShorterThanTheLastOneLeavesNoOldCharacters)
{
    ASSERT_FALSE(scenario.run(browser_text({std::string(80, 'x'), "short", std::string(30, 'y')})));
    // Moving down one line puts "short" on the row that held 80 times 'x', so the row must be
    // filled up with blanks.
    info_txt::line_count = 1;
    info_txt::display_scrn();
    EXPECT_EQ(row_text(2), "short" + std::string(75, ' '));
    EXPECT_EQ(row_text(3), std::string(30, 'y') + std::string(50, ' '));
    EXPECT_EQ(row_text(4), std::string(80, ' ')); // the end line
}

TEST_F(PagerTest, TextShorterThanAPageKeepsTheTopLineAtZero)
{
    // With five lines the last top line would be 5 + 1 - 23 = -17, so it is held at 0 for every
    // key here.
    ASSERT_FALSE(scenario.run(numbered_text(5)));
    for (int key : {scan::end, scan::pgdn, scan::down, scan::up, scan::pgup}) {
        scenario.press(key);
        EXPECT_EQ(scenario.top_line(), 0) << "key " << key;
        EXPECT_EQ(row_text(25).substr(0, 12), "LC:0000/0005");
        EXPECT_EQ(row_text(6).substr(0, 9), "line 0004");
        for (int row = 7; row <= 24; ++row)
            ASSERT_EQ(row_text(row), std::string(80, ' ')) << "row " << row;
    }
    EXPECT_EQ(scenario.term.bells, 2); // none for the keys
}

TEST_F(PagerTest, TextOfOnePageAndOneLineMore)
{
    // 23 text lines: the last page starts at line 1 and shows the end line on row 24.
    ASSERT_FALSE(scenario.run(numbered_text(23)));
    EXPECT_EQ(row_text(24).substr(0, 9), "line 0022");
    scenario.press(scan::pgdn);
    EXPECT_EQ(scenario.top_line(), 1);
    EXPECT_EQ(row_text(23).substr(0, 9), "line 0022");
    EXPECT_EQ(row_text(24), std::string(80, ' '));
    scenario.press(scan::down);
    EXPECT_EQ(scenario.top_line(), 1);
}

TEST_F(PagerTest, EmptyTextShowsOnlyBlankRows)
{
    // The text is the single character 3, which counts as no line at all.
    ASSERT_FALSE(scenario.run(std::string(1, '\3')));
    EXPECT_EQ(info_txt::end, 0);
    for (int row = 2; row <= 24; ++row)
        EXPECT_EQ(row_text(row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(row_text(25).substr(0, 12), "LC:0000/0000");
    scenario.press(scan::end);
    scenario.press(scan::down);
    EXPECT_EQ(scenario.top_line(), 0);
}

} // namespace

} // namespace pager_tests
