// The built-in help text: its parts at their line indexes, found there by the browser's own
// search, what the rule's provisions say, and the properties that the keyword and line-number
// search rely on. That every row is 80 printable characters and that the end marker follows
// them is checked when help_text.cpp compiles; the line index over it is tested with the index.
#include "antenna/station_classes.h"
#include "info_txt/help_text.h"
#include "info_txt/info_txt.h"

#include "support/browser_scenario.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace help_text_tests {

using info_txt::text;

namespace {

constexpr int text_lines = 217;

std::string line(int k) { return std::string(text[k], strnlen(text[k], 80)); }

// The first line holding the given text, or -1.
int first_line_holding(const std::string& wanted)
{
    for (int k = 0; k < text_lines; ++k)
        if (line(k).find(wanted) != std::string::npos)
            return k;
    return -1;
}

} // namespace

TEST(HelpTextFormat, TitleIsTheProgramsName) { EXPECT_STREQ(info_txt::title, "+++ VARNOK +++"); }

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
        EXPECT_EQ(row.substr(first, last - first + 1).find_first_not_of('+'), std::string::npos)
            << "line " << k;
        EXPECT_GE(first, 10u) << "line " << k << " is not short";
        size_t right_margin = 79 - last;
        EXPECT_LE(first > right_margin ? first - right_margin : right_margin - first, 1u)
            << "line " << k;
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
    // The 1991 rule's minimum fields, as the class table holds them.
    for (int k = 0; k < antenna::class_count; ++k) {
        const auto c = static_cast<antenna::station_class>(k);
        const std::string field =
            std::to_string(static_cast<int>(antenna::min_field(c, antenna::rule::of_1991))) + " mV/m";
        EXPECT_NE(heights_rule.find(field), std::string::npos) << field;
        EXPECT_NE(figure_8_rule.find(field), std::string::npos) << field;
    }
    EXPECT_NE(heights_rule.find("45 metres"), std::string::npos);
    EXPECT_NE(heights_rule.find("121 mV/m for 0.25 kW"), std::string::npos);
    EXPECT_NE(heights_rule.find("fewer than 90"), std::string::npos);
    // The note beside them: the minimums in force since 2016, class by class.
    const std::string note = section(76, 81);
    for (const char* field : {"275 mV/m for class A", "215 mV/m for class A in Alaska, B and D",
                              "class C 180 mV/m (90 mV/m for 0.25 kW)", "18 February 2016"})
        EXPECT_NE(note.find(field), std::string::npos) << field;
}

// The command list names every key of the SELECT prompt, the charts' G and the rule's R among them.
TEST(HelpTextContent, TheCommandListNamesEveryKey)
{
    std::string keys;
    for (int k = 199; k <= 212; ++k)
        if (line(k)[0] == '<')
            keys += line(k).substr(0, line(k).find(' ')) + " ";
    EXPECT_EQ(keys, "<D>ata <S>ave <?/I> <G> <R> <V> <Q>uit ");
    // G's line names the chart view's three pages and how to go round them.
    std::string charts;
    for (int k = 199; k <= 212; ++k)
        if (line(k).rfind("<G>", 0) == 0)
            charts = line(k);
    for (const char* page : {"Figure 8", "Figure 7", "ground wave", "Tab", "Esc"})
        EXPECT_NE(charts.find(page), std::string::npos) << page << " in " << charts;
}

// Each provision of (b) in turn, with its substance: (3) the building, (5) the survey, (6) the
// directional array; and the remark that these are the 1991 figures, which a later order eased.
TEST(HelpTextContent, TheRuleGivesEveryProvisionInSubstance)
{
    std::string rule; // the section as running text, each run of blanks one blank
    for (int k = 19; k <= 88; ++k)
        for (char c : line(k) + ' ')
            if (c != ' ' || (!rule.empty() && rule.back() != ' '))
                rule += c;
    size_t at = 0;
    for (const char* provision : {"(a) ", "(b) ", "(1) ", "(2) ", "(3) ", "(4) ", "(5) ", "(6) "}) {
        size_t next = rule.find(provision, at);
        ASSERT_NE(next, std::string::npos) << provision << " missing or out of order";
        at = next;
    }
    for (const char* substance :
         {"building", "quarter wavelength", "73.186", "at one mile without absorption",
          "directional array", "90 percent", "below 1000 kHz", "below 750 kHz", "from 1991",
          "2015 order", "MB Docket 13-249", "effective 18 February 2016", "about 25 percent"})
        EXPECT_NE(rule.find(substance), std::string::npos) << substance;
    EXPECT_EQ(rule.find("not reproduced"), std::string::npos);
    EXPECT_NE(line(215).find("1991"), std::string::npos);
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

// The browser's own search, from the top of the text, finds each part first at its line.
TEST(HelpTextSearch, FindsThePartsAtTheirLines)
{
    const struct {
        const char* search;
        int found;
    } cases[] = {
        {"73.189  minimum", 19}, // the rule's heading; a search text holds at most 20 characters
        {"(6) In a directional", 69}, {"MB Docket 13-249", 77},
        {"usinG iT:", 170}, // case does not matter
        {"COMMAND/DATA", 199},
    };
    for (const auto& c : cases) {
        BrowserScenario scenario;
        scenario.term.keys({console::extended_key(console::scan::alt_k)});
        scenario.term.type(c.search);
        scenario.term.keys({13});
        EXPECT_FALSE(scenario.run_help()); // the keys run out at the continue prompt
        ASSERT_FALSE(scenario.term.flashes.empty()) << c.search;
        const auto& flash = scenario.term.flashes.front();
        ASSERT_EQ(flash.reverse_rows.size(), 1u) << c.search;
        EXPECT_EQ(flash.top_line + flash.reverse_rows[0] - 2, c.found)
            << c.search; // row 2 shows the top line
    }
}

} // namespace help_text_tests
