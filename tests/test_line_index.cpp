// The line index: one start per line of the built-in text, any line lengths, a text that needs
// more line starts than the index holds, and a text without its end marker.
#include "info_txt/help_text.h"
#include "info_txt/info_txt.h"
#include "support/browser_scenario.h"

#include <gtest/gtest.h>

#include <cstring>

namespace line_index_tests {

namespace scan = console::scan;

namespace {

void index_text(const char* text)
{
    info_txt::buf_ptr = text;
    info_txt::build_line_index();
}

TEST(LineIndex, BuiltInTextHasOneLinePerRow)
{
    index_text(&info_txt::text[0][0]);
    EXPECT_EQ(info_txt::end, 217);
    EXPECT_EQ(info_txt::no_bytes, 17577);
    EXPECT_EQ(info_txt::line_count, 218); // the starts recorded, the end line's included
    for (int k = 0; k <= 217; ++k)
        ASSERT_EQ(info_txt::line_ptr[k], 81 * k) << "line " << k;
}

TEST(LineIndex, LinesOfAnyLengthAndEmptyLines)
{
    std::string text = browser_text({"ab", "", "", "cdef", std::string(200, 'g'), "h"});
    index_text(text.data());
    const int starts[] = {0, 3, 4, 5, 10, 211, 213};
    EXPECT_EQ(info_txt::end, 6);
    EXPECT_EQ(info_txt::no_bytes, 213);
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(info_txt::line_ptr[k], starts[k]) << "line " << k;
}

TEST(LineIndex, TheFirstEndMarkerEndsTheText)
{
    std::string text = browser_text({"one", "two"}) + "three" + '\0' + '\3';
    index_text(text.data());
    EXPECT_EQ(info_txt::end, 2);
    EXPECT_EQ(info_txt::no_bytes, 8);
}

// 2500 lines for an index of 2000 starts: the text ends at the last start the index holds,
// which becomes the end line. Under the sanitizers a store past the index would stop the test.
TEST(LineIndex, TextOfMoreLinesThanTheIndexHoldsEndsAtItsLastStart)
{
    std::string text = numbered_text(2500);
    BrowserScenario scenario;
    ASSERT_FALSE(scenario.run(text));
    EXPECT_EQ(info_txt::end, 1999);
    EXPECT_EQ(info_txt::line_count, 0);
    const long line_length = std::strlen("line 0000 of the fixture") + 1;
    EXPECT_EQ(info_txt::line_ptr[1999], 1999 * line_length);
    EXPECT_EQ(info_txt::no_bytes, 1999 * line_length);

    scenario.press(scan::end);
    EXPECT_EQ(scenario.top_line(), 1977);
    EXPECT_EQ(row_text(25).substr(0, 12), "LC:1977/1999");
    EXPECT_EQ(row_text(23).substr(0, 9), "line 1998");
    EXPECT_EQ(row_text(24), std::string(80, ' '));
}

TEST(LineIndex, TextOfExactlyTheIndexSizeKeepsAllItsLines)
{
    std::string text = numbered_text(1999);
    index_text(text.data());
    EXPECT_EQ(info_txt::end, 1999);
    EXPECT_EQ(info_txt::no_bytes, static_cast<long>(text.size()) - 1); // the end marker
}

// A text without its end marker ends where a 64 KiB segment's text must end: byte 65,520 is
// never read (the buffer stops there, so the sanitizers would catch the read).
TEST(LineIndex, TextWithoutEndMarkerEndsAt65520Bytes)
{
    static char unmarked[65520];
    std::memset(unmarked, 'a', sizeof unmarked);
    for (size_t i = 99; i < sizeof unmarked; i += 100)
        unmarked[i] = '\0'; // 655 lines of 99 characters
    index_text(unmarked);
    EXPECT_EQ(info_txt::no_bytes, 65520);
    EXPECT_EQ(info_txt::end, 655);
    EXPECT_EQ(info_txt::line_ptr[655], 65500);
}

} // namespace

} // namespace line_index_tests
