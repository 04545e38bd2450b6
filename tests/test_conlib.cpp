// The console helpers: fixed-width line input, reverse-video output, the command line, the
// keyboard flush and the screen stash.
#include "conlib/conlib.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <cstring>

using console::extended_key;

class ConlibTest : public ::testing::Test {
protected:
    ProgramScenario scenario;
    char field[11];

    // Reads a width-10 field at (20, 25) from the given keys.
    std::string read_field(std::initializer_list<int> keys)
    {
        std::memset(field, 'X', sizeof field);
        scenario.term.keys(keys);
        console::gotoxy(20, 25);
        conlib::get_kybrd(field, 10);
        return std::string(field, 10);
    }
};

TEST_F(ConlibTest, LineInputPadsWithBlanksAndEndsWithNul)
{
    EXPECT_EQ(read_field({'1', '.', '5', 13}), "1.5       ");
    EXPECT_EQ(field[10], '\0');
    EXPECT_EQ(row_text(25).substr(19, 3), "1.5");
    EXPECT_EQ(scenario.term.bells, 0);
}

TEST_F(ConlibTest, LineInputFullFieldRingsAndBackspaceMakesRoom)
{
    auto got = read_field({'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', 8, '7', 13});
    EXPECT_EQ(got, "1234567897");
    EXPECT_EQ(scenario.term.bells, 1);
    EXPECT_EQ(row_text(25).substr(19, 11), "1234567897 ");
}

TEST_F(ConlibTest, LineInputEscGivesBlanksButLeavesTheEcho)
{
    EXPECT_EQ(read_field({'1', '2', '3', 27}), std::string(10, ' '));
    EXPECT_EQ(row_text(25).substr(19, 3), "123");
}

TEST_F(ConlibTest, LineInputIgnoresSilentlyWhatItCannotTakeWithRoom)
{
    // Backspace on an empty field, an arrow, Tab, a control code, codes above 127.
    auto got = read_field({8, extended_key(75), 9, 1, 200, 255, 'a', 13});
    EXPECT_EQ(got, "a         ");
    EXPECT_EQ(scenario.term.bells, 0);
    EXPECT_EQ(console::wherex(), 21);
}

TEST_F(ConlibTest, LineInputFullFieldRingsForBothCodesOfAnExtendedKeyAndForControls)
{
    read_field({'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', extended_key(75), 9, 200, 13});
    EXPECT_EQ(scenario.term.bells, 4);
    EXPECT_EQ(std::string(field, 10), "1234567890");
}

TEST_F(ConlibTest, RevPrintfLeavesAttributeSevenAndCommandLineIsCleared)
{
    console::textattr(1);
    console::gotoxy(1, 25);
    conlib::rev_printf("AB< >\b\b");
    EXPECT_EQ(console::current_attr(), 7);
    EXPECT_EQ(attr_mask(25).substr(0, 6), "#####.");
    EXPECT_EQ(console::wherex(), 4);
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
