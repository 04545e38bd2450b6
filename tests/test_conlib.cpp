// The console helpers: fixed-width line input (a table of cases), reverse-video output, the
// command line, the keyboard flush and the screen stash.
#include "conlib/conlib.h"
#include "support/line_input_case.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <cstring>

namespace conlib_tests {

using console::extended_key;

using console::key::backspace;
using console::key::enter;
using console::key::esc;
using console::key::tab;

// A width-10 field at (20, 25): what it takes is padded with blanks and ended by a NUL.
class LineInput : public ::testing::TestWithParam<LineInputCase> {
protected:
    ProgramScenario scenario;
};

TEST_P(LineInput, FillsTheFieldFromTheKeys)
{
    const LineInputCase& c = GetParam();
    char field[11];
    std::memset(field, 'X', sizeof field);
    for (int key : c.keys)
        scenario.term.keys({key});
    console::gotoxy(20, 25);
    conlib::get_kybrd(field, 10);
    EXPECT_EQ(std::string(field, 10), c.taken + std::string(10 - c.taken.size(), ' '));
    EXPECT_EQ(field[10], '\0');
    EXPECT_EQ(row_text(25).substr(19, c.echo.size()), c.echo);
    EXPECT_EQ(scenario.term.bells, c.bells);
    EXPECT_EQ(console::wherex(), c.cursor_col);
}

const int left_arrow = extended_key(console::scan::left);

INSTANTIATE_TEST_SUITE_P(
    Keys, LineInput,
    ::testing::Values(LineInputCase{"enter_ends", {'1', '.', '5', enter}, "1.5", "1.5 ", 0, 23},
                      LineInputCase{"full_field_rings_and_backspace_makes_room",
                                    keys_of("12345678901", {backspace, '7', enter}), "1234567897",
                                    "1234567897 ", 1, 30},
                      LineInputCase{"esc_gives_blanks_but_leaves_the_echo", keys_of("123", {esc}), "",
                                    "123 ", 0, 23},
                      // Backspace on an empty field, an arrow, Tab, a control code, codes above 127.
                      LineInputCase{"with_room_drops_silently_what_it_cannot_take",
                                    {backspace, left_arrow, tab, 1, 200, 255, 'a', enter},
                                    "a",
                                    "a ",
                                    0,
                                    21},
                      LineInputCase{"full_field_rings_for_both_codes_of_an_arrow_and_for_controls",
                                    keys_of("1234567890", {left_arrow, tab, 200, enter}), "1234567890",
                                    "1234567890 ", 4, 30}),
    line_input_case_name);

class ConlibTest : public ::testing::Test {
protected:
    ProgramScenario scenario;
};

TEST_F(ConlibTest, RevPrintfLeavesAttributeSevenAndCommandLineIsCleared)
{
    console::textattr(1);
    console::gotoxy(1, 25);
    conlib::rev_printf("AB< >\b\b");
    EXPECT_EQ(attr_mask(25).substr(0, 6), "#####.");
    EXPECT_EQ(console::wherex(), 4);
    console::cprintf("x"); // console output after it is in attribute 7 again, not 1
    EXPECT_EQ(attr_at(4, 25), 7);
    conlib::clr_cmd_line();
    EXPECT_EQ(row_text(25), std::string(80, ' '));
    EXPECT_EQ(attr_mask(25), std::string(80, '.'));
    EXPECT_EQ(console::wherex(), 1);
    EXPECT_EQ(console::wherey(), 25);
}

TEST_F(ConlibTest, ClrKybrdDropsTypedAheadKeysWithBothCodesOfAnExtendedKey)
{
    scenario.term.typed_ahead({'a', extended_key(72)});
    scenario.term.keys({'z'});
    conlib::clr_kybrd();
    EXPECT_EQ(console::getch(), 'z');
}

TEST_F(ConlibTest, ClrKybrdPresentsNoFrameForTheKeysItDrops)
{
    // Two keys in one read at the prompt: the command line cleared for the second must not go
    // to the terminal as a frame of its own before the prompt is written again.
    scenario.term.keys({'x'});
    scenario.term.typed_ahead({'x', extended_key(72)});
    console::getch();
    int before = scenario.term.presents;
    conlib::clr_cmd_line();
    conlib::clr_kybrd();
    EXPECT_EQ(scenario.term.presents, before);
}

TEST_F(ConlibTest, StashRestoresEveryCellButNotTheCursor)
{
    console::gotoxy(1, 9);
    conlib::rev_printf("<D>ATA:");
    console::gotoxy(5, 25);
    console::printf("x");
    screen_type before;
    std::memcpy(before, console::page(), sizeof before);
    conlib::push_scrn();
    console::textattr(240);
    console::clrscr();
    console::cprintf("all over");
    console::textattr(7);
    console::gotoxy(40, 12);
    conlib::pop_scrn();
    EXPECT_EQ(std::memcmp(before, console::page(), sizeof before), 0);
    EXPECT_EQ(console::wherex(), 40);
    EXPECT_EQ(console::wherey(), 12);
}

} // namespace conlib_tests
