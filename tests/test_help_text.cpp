// The built-in help text as the browser reads it: a byte stream of 217 lines of 80 printable
// characters, each ended by a NUL, then the end marker; its parts at their line indexes; and
// the properties that the keyword and line-number search rely on.
#include "info_txt/help_text.h"

#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using info_txt::text;

namespace {

constexpr int text_lines = 217;

std::string line(int k)
{
    return std::string(text[k], strnlen(text[k], 80));
}

// The search's test of line k: the line, upper-cased, with k appended as "%04d" when the
// search text reads as the number k.
bool search_matches(int k, const std::string& search)
{
    std::string copy = k < text_lines ? line(k) : std::string();
    if (k == std::atoi(search.c_str())) {
        char number[12];
        std::snprintf(number, sizeof number, "%04d", k);
        copy += number;
    }
    std::string wanted = search;
    for (char& c : copy)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : wanted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return copy.find(wanted) != std::string::npos;
}

// The first line from the top of the text that a search for the given text finds, or -1.
int first_match(const std::string& search)
{
    for (int k = 0; k <= text_lines; ++k)
        if (search_matches(k, search))
            return k;
    return -1;
}

// The first line holding the given text, or -1.
int first_line_holding(const std::string& wanted)
{
    for (int k = 0; k < text_lines; ++k)
        if (line(k).find(wanted) != std::string::npos)
            return k;
    return -1;
}

} // namespace

TEST(HelpTextFormat, EveryLineIsEightyPrintableCharactersAndANul)
{
    for (int k = 0; k < text_lines; ++k) {
        for (int c = 0; c < 80; ++c) {
            unsigned char ch = static_cast<unsigned char>(text[k][c]);
            ASSERT_TRUE(ch >= 32 && ch <= 126) << "line " << k << " column " << c + 1 << " holds code " << int(ch);
        }
        ASSERT_EQ(text[k][80], '\0') << "line " << k;
    }
}

TEST(HelpTextFormat, EndMarkerAloneInTheRowAfterTheLastLine)
{
    EXPECT_EQ(text[text_lines][0], '\x03');
    for (int c = 1; c < 81; ++c)
        EXPECT_EQ(text[text_lines][c], '\0') << "column " << c + 1;
}

TEST(HelpTextFormat, ByteStreamHasALineEveryEightyOneBytesUpToTheMarker)
{
    const char* stream = &text[0][0];
    std::vector<long> starts{0};
    long offset = 0;
    while (offset < 65520 && stream[offset] != 3) {
        if (stream[offset] == '\0')
            starts.push_back(offset + 1);
        ++offset;
    }
    EXPECT_EQ(offset, 17577);
    ASSERT_EQ(starts.size(), 218u); // 217 line ends, so the end line is line 217
    for (size_t k = 0; k < starts.size(); ++k)
        EXPECT_EQ(starts[k], 81 * static_cast<long>(k)) << "line " << k;
}

TEST(HelpTextFormat, TitleIsTheProgramsName)
{
    EXPECT_STREQ(info_txt::title, "+++ VARNOK +++");
}

struct Heading {
    const char* words;
    int first_line; // the range in which the heading must stand
    int last_line;
};

TEST(HelpTextLayout, HeadingsStandAtTheirLines)
{
    const Heading headings[] = {
        {"MINIMUM ANTENNA HEIGHTS OR FIELD STRENGTH REQUIREMENTS", 19, 22},
        {"ENGINEERING STANDARDS OF ALLOCATION", 91, 92},
        {"ABOUT THE PROGRAM:", 162, 162},
        {"USING IT:", 170, 170},
        {"COMMAND/DATA DETAILS/DEFINITIONS ---", 199, 199},
    };
    for (const Heading& h : headings) {
        int at = first_line_holding(h.words);
        EXPECT_GE(at, h.first_line) << h.words;
        EXPECT_LE(at, h.last_line) << h.words;
    }
    EXPECT_EQ(line(162).rfind("ABOUT THE PROGRAM:", 0), 0u);
    EXPECT_EQ(line(170).rfind("USING IT:", 0), 0u);
    EXPECT_EQ(line(199).rfind("COMMAND/DATA DETAILS/DEFINITIONS ---", 0), 0u);
}

TEST(HelpTextLayout, FirstAndLastLinesCarryTitleYearAndDate)
{
    EXPECT_EQ(line(0).substr(0, 6), "VARNOK");
    EXPECT_EQ(line(0).substr(76), "2026");
    EXPECT_EQ(line(216).substr(80 - 17), "December 30, 2026");
    EXPECT_EQ(line(216).substr(0, 80 - 17), std::string(80 - 17, ' '));
    EXPECT_NE(line(215).find("latest version of the rules"), std::string::npos);
}

TEST(HelpTextLayout, EmptyLinesBetweenTheParts)
{
    for (int k : {1, 17, 90, 93, 109, 161, 169, 173, 198, 213})
        EXPECT_EQ(line(k), std::string(80, ' ')) << "line " << k;
}

TEST(HelpTextLayout, SeparatorsAreShortCentredRowsOfPlusSigns)
{
    for (int k : {18, 89, 94, 108, 214}) {
        std::string row = line(k);
        size_t first = row.find_first_not_of(' ');
        size_t last = row.find_last_not_of(' ');
        ASSERT_NE(first, std::string::npos) << "line " << k;
        EXPECT_EQ(row.substr(first, last - first + 1).find_first_not_of('+'), std::string::npos) << "line " << k;
        EXPECT_GE(first, 10u) << "line " << k << " is not short";
        size_t right_margin = 79 - last;
        EXPECT_LE(first > right_margin ? first - right_margin : right_margin - first, 1u) << "line " << k;
    }
}

TEST(HelpTextLayout, PictureIsTheStartUpScreenRowForRow)
{
    // Rows 1 to 23 and the command line; the empty row 24 is left out so that 24 lines fit.
    for (int row = 1; row <= 23; ++row)
        EXPECT_EQ(line(173 + row), golden_row(row)) << "screen row " << row;
    EXPECT_EQ(line(197), golden_row(25));
}

TEST(HelpTextContent, MinimumFieldsStandInBothRules)
{
    auto section = [](int from, int to) {
        std::string s;
        for (int k = from; k <= to; ++k)
            s += line(k) + ' ';
        return s;
    };
    std::string heights_rule = section(19, 88);
    std::string figure_8_rule = section(95, 107);
    for (const char* field : {"362 mV/m", "282 mV/m", "241 mV/m"}) {
        EXPECT_NE(heights_rule.find(field), std::string::npos) << field;
        EXPECT_NE(figure_8_rule.find(field), std::string::npos) << field;
    }
    EXPECT_NE(heights_rule.find("45 metres"), std::string::npos);
    EXPECT_NE(heights_rule.find("121 mV/m for 0.25 kW"), std::string::npos);
    EXPECT_NE(heights_rule.find("fewer than 90"), std::string::npos);
}

TEST(HelpTextContent, ChannelListsCoverTheWholeBand)
{
    // 540 to 1580 kHz are listed one by one; 1590 to 1700 kHz are given as a range.
    std::set<int> listed;
    for (int k = 110; k <= 160; ++k) {
        std::string row = line(k);
        for (size_t i = 0; i < row.size();) {
            if (std::isdigit(static_cast<unsigned char>(row[i])) && (i == 0 || row[i - 1] == ' ')) {
                size_t end = row.find_first_not_of("0123456789", i);
                if (end == std::string::npos || row[end] == ',' || row[end] == ' ')
                    listed.insert(std::stoi(row.substr(i, end - i)));
                i = end == std::string::npos ? row.size() : end;
            } else {
                ++i;
            }
        }
    }
    for (int khz = 540; khz <= 1590; khz += 10)
        EXPECT_TRUE(listed.count(khz)) << khz << " kHz";
    EXPECT_TRUE(listed.count(1700));
}

TEST(HelpTextSearch, DigitsThatWouldMisleadALineNumberSearch)
{
    for (int k = 0; k < text_lines; ++k)
        EXPECT_EQ(line(k).find("217"), std::string::npos) << "line " << k;
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(line(k).find("0100"), std::string::npos) << "line " << k;
    EXPECT_LT(first_line_holding("100"), 100);
}

struct SearchCase {
    const char* search;
    int found;
};

TEST(HelpTextSearch, FirstMatchFromTheTop)
{
    const SearchCase cases[] = {
        {"0100", 100},                            // only the line number finds it
        {"217", 217},                             // the end line, by its number alone
        {"usinG iT:", 170},                       // case does not matter
        {"minimum antenna heights or field", 19}, // the rule's heading
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(first_match(c.search), c.found) << c.search;
    int found_100 = first_match("100");
    EXPECT_GT(found_100, -1);
    EXPECT_LT(found_100, 100); // a frequency such as 1000 kHz comes before line 100
}
