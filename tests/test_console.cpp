// The console layer: the two output paths, wrapping and scrolling, the cursor, extended keys,
// screen copies, and showing the page only when it changed.
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <cstring>

namespace console_tests {

using namespace console;

// Drives the console calls against a scripted terminal and reads the result back from the page:
// row_text gives a row's characters, attr_mask its attributes with '#' for reverse video, and the
// terminal counts bells, pauses and frames shown. Each test gets its own scenario, so cursor,
// attribute and queued keys start afresh. Columns and rows count from 1, while the strings read
// back are indexed from 0, so column 10 is index 9.
class ConsoleTest : public ::testing::Test {
protected:
    ProgramScenario scenario;
};

TEST_F(ConsoleTest, PlainOutputKeepsAttributesConsoleOutputWritesTheCurrentOne)
{
    gotoxy(1, 5);
    textattr(112);
    // Six reversed blanks fill columns 1 to 6. The plain "1.000" then lands on columns 2 to 6 and
    // must leave their attribute at 112, although the current one is 7 by then.
    cprintf("      ");
    textattr(7);
    gotoxy(2, 5);
    console::printf("%5.3f", 1.0);
    EXPECT_EQ(row_text(5).substr(0, 6), " 1.000");
    EXPECT_EQ(attr_mask(5).substr(0, 7), "######.");
    EXPECT_EQ(wherex(), 7);
}

TEST_F(ConsoleTest, ControlCharactersOfTheTwoPaths)
{
    gotoxy(10, 3);
    // 'b' goes to column 11, the backspace steps back onto it and 'c' replaces it. The newline
    // also returns to column 1, so 'd' starts row 4.
    console::printf("ab\bc\nd");
    EXPECT_EQ(row_text(3).substr(9, 2), "ac");
    EXPECT_EQ(row_text(4)[0], 'd');
    gotoxy(1, 6);
    cprintf("\b\bx");
    EXPECT_EQ(row_text(6)[0], 'x'); // backspace stops at column 1
    console::printf("\a");
    EXPECT_EQ(scenario.term.bells, 1);
    EXPECT_EQ(row_text(6).substr(1, 1), " "); // the bell writes no cell
}

TEST_F(ConsoleTest, OutputWrapsAfterColumn80AndScrollsPastTheLastCell)
{
    gotoxy(79, 1);
    console::printf("abc");
    EXPECT_EQ(row_text(1).substr(78), "ab");
    EXPECT_EQ(row_text(2)[0], 'c');
    gotoxy(1, 1);
    console::printf("top");
    gotoxy(80, 25);
    // Writing the last cell scrolls at once, without waiting for another character.
    console::printf("z");
    EXPECT_EQ(row_text(24)[79], 'z'); // the page scrolled up one row
    EXPECT_EQ(row_text(25), std::string(80, ' '));
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 25);
}

TEST_F(ConsoleTest, ClearingUsesTheCurrentAttributeAndGotoxyStaysOnThePage)
{
    gotoxy(5, 2);
    console::printf("xxxx");
    gotoxy(6, 2);
    clreol();
    EXPECT_EQ(row_text(2).substr(4, 2), "x ");
    EXPECT_EQ(wherex(), 6);
    // Positions off the page are clamped to the nearest edge: column 0 to 1, row 99 to 25.
    gotoxy(0, 99);
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 25);
}

TEST_F(ConsoleTest, ExtendedKeyGivesZeroThenScanCodeAndKbhitSeesTheSecondCode)
{
    scenario.term.keys({extended_key(scan::up), 'a'});
    EXPECT_EQ(getch(), 0);
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 72);
    // A key given by keys() arrives only when the program waits for one, unlike typed_ahead().
    EXPECT_FALSE(kbhit()); // 'a' has not been typed yet
    gotoxy(3, 3);
    EXPECT_EQ(getche(), 'a');
    EXPECT_EQ(row_text(3)[2], 'a');
    EXPECT_EQ(wherex(), 4);
}

TEST_F(ConsoleTest, EchoOfAControlCodeNeitherMovesNorScrolls)
{
    gotoxy(1, 1);
    // A marker on the top row: had code 10 acted as a newline on row 25, the scroll would have
    // carried it off.
    console::printf("top");
    scenario.term.keys({10, 7, 8});
    gotoxy(70, 25);
    getche();
    getche();
    getche();
    EXPECT_EQ(row_text(1).substr(0, 3), "top");
    EXPECT_EQ(row_text(25).substr(69, 3), "\n\a\b"); // shown as their glyphs
    EXPECT_EQ(wherex(), 73);
    EXPECT_EQ(scenario.term.bells, 0);
}

TEST_F(ConsoleTest, GettextAndPuttextCopyCharactersAndAttributes)
{
    // 80 columns by 25 rows, two bytes a cell: the character, then its attribute.
    char image[4000];
    gotoxy(1, 1);
    textattr(112);
    cprintf("Hi");
    // Back to 7 before clearing, so that a 112 found afterwards can only have come from the image.
    textattr(7);
    gettext(1, 1, 80, 25, image);
    EXPECT_EQ(image[0], 'H');
    EXPECT_EQ(static_cast<unsigned char>(image[1]), 112);
    clrscr();
    puttext(1, 1, 80, 25, image);
    EXPECT_EQ(row_text(1).substr(0, 2), "Hi");
    EXPECT_EQ(attr_at(2, 1), 112);
}

TEST_F(ConsoleTest, ThePageIsPresentedBeforeAWaitOnlyWhenItChanged)
{
    scenario.term.keys({'a', 'b', 'c'});
    getch();
    int after_first = scenario.term.presents;
    getch();
    EXPECT_EQ(scenario.term.presents, after_first); // nothing changed
    console::printf("x");
    getch();
    EXPECT_EQ(scenario.term.presents, after_first + 1);
}

// Only the waits show the page: a bell and a key-waiting test cost no frame of their own.
TEST_F(ConsoleTest, NeitherABellNorTheKeyWaitingTestHandsOverAPage)
{
    scenario.term.keys({'a', 'b'});
    getch();
    int after_first = scenario.term.presents;
    console::printf("x\a");
    EXPECT_FALSE(kbhit());
    console::printf("y\a");
    EXPECT_EQ(scenario.term.presents, after_first);
    EXPECT_EQ(scenario.term.bells, 2);
    // The delay is a wait, so it shows the page: one frame carries both 'x' and 'y'.
    delay(10);
    EXPECT_EQ(scenario.term.presents, after_first + 1);
    console::printf("z");
    getch();
    EXPECT_EQ(scenario.term.presents, after_first + 2);
}

TEST_F(ConsoleTest, DelayIsAskedOfTheTerminalAndBiosReportsTextModePageZero)
{
    delay(3000);
    ASSERT_EQ(scenario.term.pauses.size(), 1u);
    EXPECT_EQ(scenario.term.pauses[0].ms, 3000);
    EXPECT_EQ(bios_video_mode().mode, 3);
    EXPECT_EQ(bios_video_mode().active_page, 0);
    gotoxy(4, 7);
    console::printf("Q");
    // The BIOS read takes the cell under the cursor, which printing 'Q' had moved on to column 5.
    gotoxy(4, 7);
    EXPECT_EQ(bios_read_char(0).ch, 'Q');
    EXPECT_EQ(bios_read_char(0).attr, 7);
}

} // namespace console_tests
