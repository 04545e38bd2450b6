// The chart view's pages as the page of cells holds them: the Figure 8 page of the start-up
// station against its golden screen, the station's mark on the Figure 8 curve, the class A hold
// on the Figure 7 page, and the view's keys from the SELECT prompt and back.
//
// A golden chart screen (tests/golden/fig*.txt) is the 25 rows as a Unicode terminal shows them
// (braille cells as their patterns, the rest through code page 437), then the 25 rows of the
// attribute mask: '.' normal, '#' reverse, 'W' bright white, 'a' 'b' 'c' the colours of classes
// A, B/D and C, 'M' the station's mark, '?' anything else. VARNOK_UPDATE_GOLDEN=1 rewrites them.
#include "support/scripted_terminal.h"

#include "antenna/chart_reader.h"
#include "antenna/evaluate.h"
#include "app/station.h"
#include "chart_view/chart_view.h"
#include "console/braille.h"
#include "console/cp437.h"
#include "groundwave/groundwave.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace plot_pages_tests {

namespace {

constexpr unsigned char attr_curve = 0x0F, attr_class_a = 0x0C, attr_mark = 0x4F;
constexpr char mark_char = 4;
constexpr int plot_top = 2, plot_bottom = 20, plot_left = 5, plot_right = 72;

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

const scrn_char& cell_at(int col, int row) { return console::page()[row - 1][col - 1]; }

bool is_braille(int col, int row)
{
    return console::braille::glyph_at(col, row, cell_at(col, row)) != 0;
}

// A row as a Unicode terminal shows it.
std::string shown_row(int row)
{
    std::string text;
    for (int col = 1; col <= 80; ++col) {
        const scrn_char& cell = cell_at(col, row);
        char32_t dots = console::braille::glyph_at(col, row, cell);
        append_utf8(text, dots ? dots : console::cp437::to_unicode(static_cast<unsigned char>(cell.ch)));
    }
    return text;
}

std::string chart_mask(int row)
{
    std::string mask;
    for (int col = 1; col <= 80; ++col) {
        switch (cell_at(col, row).attr) {
        case 0x07: mask += '.'; break;
        case 0x70: mask += '#'; break;
        case 0x0F: mask += 'W'; break;
        case 0x0C: mask += 'a'; break;
        case 0x0E: mask += 'b'; break;
        case 0x0B: mask += 'c'; break;
        case 0x4F: mask += 'M'; break;
        default: mask += '?';
        }
    }
    return mask;
}

std::vector<std::string> screen_lines()
{
    std::vector<std::string> lines;
    for (int row = 1; row <= 25; ++row)
        lines.push_back(shown_row(row));
    for (int row = 1; row <= 25; ++row)
        lines.push_back(chart_mask(row));
    return lines;
}

void expect_golden(const std::string& name)
{
    const std::string path = std::string(VARNOK_GOLDEN_DIR) + "/" + name;
    std::vector<std::string> lines = screen_lines();
    if (std::getenv("VARNOK_UPDATE_GOLDEN")) {
        std::ofstream out(path);
        for (const std::string& line : lines)
            out << line << '\n';
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string golden;
        std::getline(in, golden);
        EXPECT_EQ(lines[k], golden) << (k < 25 ? "row " : "attribute row ") << (k % 25 + 1);
    }
}

struct mark_position {
    int col = 0, row = 0;
};

mark_position find_mark()
{
    mark_position m;
    for (int row = plot_top; row <= plot_bottom; ++row)
        for (int col = plot_left; col <= plot_right; ++col)
            if (cell_at(col, row).ch == mark_char && cell_at(col, row).attr == attr_mark)
                m = mark_position{col, row};
    return m;
}

// The rows of the cells in a column that a curve in attr draws through.
std::set<int> curve_rows(int col, unsigned char attr)
{
    std::set<int> rows;
    for (int row = plot_top; row <= plot_bottom; ++row)
        if (is_braille(col, row) && cell_at(col, row).attr == attr)
            rows.insert(row);
    return rows;
}

std::string fmt(const char* format, double v)
{
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

class ChartPage : public ::testing::Test {
protected:
    ProgramScenario scenario;
};

TEST_F(ChartPage, Figure8ForTheStartUpStation)
{
    plot::draw_chart_page(plot::chart::figure_8, plot::station{1.0, 0.25, 1.0});
    expect_golden("fig8_startup.txt");
    EXPECT_EQ(scenario.term.bells, 0);
    EXPECT_EQ(console::wherey(), 25);
}

TEST_F(ChartPage, Figure7ForTheStartUpStation)
{
    plot::draw_chart_page(plot::chart::figure_7, plot::station{1.0, 0.25, 1.0});
    expect_golden("fig7_startup.txt");
}

// The curve is drawn without a gap through every column, so it passes through the mark's cell:
// it comes in from the column on the left and leaves by the column on the right, on rows that
// bracket the mark's (a row's leeway for the curve's slope within the mark's cell).
TEST_F(ChartPage, TheStationsMarkSitsOnTheFigure8Curve)
{
    for (double wl : {0.05, 0.1, 0.25, 0.427, 0.45, 0.6, 0.625}) {
        for (double pwr : {1.0, 50.0}) {
            plot::draw_chart_page(plot::chart::figure_8, plot::station{1.0, wl, pwr});
            mark_position m = find_mark();
            ASSERT_NE(m.col, 0) << "no mark at " << wl << " wl";
            std::set<int> rows;
            for (int col : {m.col - 1, m.col + 1})
                if (col >= plot_left && col <= plot_right)
                    for (int row : curve_rows(col, attr_curve))
                        rows.insert(row);
            ASSERT_FALSE(rows.empty()) << wl;
            EXPECT_LE(*rows.begin(), m.row + 1) << wl << " wl, " << pwr << " kW";
            EXPECT_GE(*rows.rbegin(), m.row - 1) << wl << " wl, " << pwr << " kW";
            const std::string field = fmt("%.2f", antenna::read_figure_8(wl).value) + " mV/m for 1 kW";
            EXPECT_NE(row_text(24).find(field), std::string::npos) << row_text(24);
        }
    }
    // Columns: 0.05 wl on the plot's first, 0.625 on its last.
    plot::draw_chart_page(plot::chart::figure_8, plot::station{1.0, 0.05, 1.0});
    EXPECT_EQ(find_mark().col, plot_left);
    plot::draw_chart_page(plot::chart::figure_8, plot::station{1.0, 0.625, 1.0});
    EXPECT_EQ(find_mark().col, plot_right);
}

// Below 0.75 MHz class A's minimum is 152 m whatever Figure 7 says there: the curve is flat up
// to the 0.75 MHz column, and the caption shows 152.0 m at 0.74 MHz and the reading at 0.76.
TEST_F(ChartPage, Figure7HoldsClassAAt152MetresBelow075MHz)
{
    plot::draw_chart_page(plot::chart::figure_7, plot::station{0.74, 0.25, 1.0});
    EXPECT_NE(row_text(24).find("HEIGHT < A 152.0 m"), std::string::npos) << row_text(24);
    EXPECT_NE(row_text(23).find("152 m below 0.75 MHz"), std::string::npos) << row_text(23);
    // 0.75 MHz is (0.75 - 0.54) / 1.16 of the way along the 136 dots: dot 24, column 5 + 12.
    const int hold_end_col = plot_left + 12;
    std::set<int> held_rows;
    for (int col = plot_left; col < hold_end_col; ++col)
        for (int row : curve_rows(col, attr_class_a))
            held_rows.insert(row);
    EXPECT_EQ(held_rows.size(), 1U) << "the held class A line is flat";
    std::set<int> later_rows;
    for (int col = hold_end_col + 2; col <= plot_right; ++col)
        for (int row : curve_rows(col, attr_class_a))
            later_rows.insert(row);
    EXPECT_GT(*later_rows.begin(), *held_rows.begin()) << "above 0.75 MHz the curve falls below 152 m";
    EXPECT_EQ(find_mark().col, plot_left + 11); // 0.74 MHz: dot 23.3, so cell 11

    plot::draw_chart_page(plot::chart::figure_7, plot::station{0.76, 0.25, 1.0});
    const std::string a = "HEIGHT < A " + fmt("%.1f", antenna::read_figure_7(0.76, 3).value) + " m";
    EXPECT_NE(row_text(24).find(a), std::string::npos) << row_text(24);
    EXPECT_NE(a, "HEIGHT < A 152.0 m");
    EXPECT_EQ(row_text(25).substr(0, 6), "CHART:") << "the chart readers show no progress message";
}

TEST_F(ChartPage, AHeightOffTheFigure7ScaleWidensTheScale)
{
    // 0.625 wl at 0.54 MHz is 346.9 m: the scale runs to 360 m in steps of 40.
    plot::draw_chart_page(plot::chart::figure_7, plot::station{0.54, 0.625, 1.0});
    EXPECT_EQ(row_text(2).substr(0, 4), std::string("360") + static_cast<char>(180));
    EXPECT_EQ(find_mark().col, plot_left);
    // B/D (54.9 m) and C (45.0 m) end in the same row on that scale: the names keep the curves'
    // order, B/D above C, the lower one on the plot's last row.
    EXPECT_EQ(row_text(19).substr(73, 3), "B/D") << row_text(19);
    EXPECT_EQ(row_text(20).substr(73, 1), "C") << row_text(20);
    // 0.05 wl at 1.7 MHz is 8.8 m: the scale starts at 0.
    plot::draw_chart_page(plot::chart::figure_7, plot::station{1.70, 0.05, 1.0});
    EXPECT_EQ(row_text(20).substr(0, 4), std::string("  0") + static_cast<char>(180));
    EXPECT_EQ(find_mark().col, plot_right);
}

// Without Unicode the page's own characters are the chart: the plot holds only the stand-ins,
// the mark and blanks, and every braille cell holds a stand-in.
TEST_F(ChartPage, ThePlotAreaHoldsOnlyStandInsAndTheMark)
{
    for (plot::chart c : {plot::chart::figure_8, plot::chart::figure_7}) {
        plot::draw_chart_page(c, plot::station{1.0, 0.25, 1.0});
        std::set<char> seen;
        for (int row = plot_top; row <= plot_bottom; ++row)
            for (int col = plot_left; col <= plot_right; ++col) {
                char ch = cell_at(col, row).ch;
                if (is_braille(col, row))
                    EXPECT_NE(std::string("*-.").find(ch), std::string::npos) << col << "," << row;
                else if (ch != ' ' && ch != mark_char)
                    ADD_FAILURE() << "text in the plot at " << col << "," << row;
                seen.insert(ch);
            }
        EXPECT_TRUE(seen.count('*') && seen.count('.') && seen.count(mark_char));
        if (c == plot::chart::figure_8) {
            EXPECT_TRUE(seen.count('-')) << "the class minimum lines";
        }
    }
}

// The note on the Figure 7 page words the hold with the evaluation's two numbers: the fixed
// height just below the frequency named, the chart from it on.
TEST(ChartNotes, TheClassAHoldIsTheEvaluations)
{
    const antenna::class_evaluation below =
        antenna::evaluate(std::nextafter(antenna::class_a_chart_mhz, 0.0), 0.25, 1.0)
            .classes[plot::class_a];
    EXPECT_FALSE(below.min_height_read);
    EXPECT_EQ(below.min_height_m, antenna::class_a_low_height);
    EXPECT_TRUE(
        antenna::evaluate(antenna::class_a_chart_mhz, 0.25, 1.0).classes[plot::class_a].min_height_read);
}

// The ground-wave page: the family for the start-up station against its golden screen; only
// stand-ins in its plot; the curves start at the station's field at 1 km (the sea curve's, on
// the page's six decades) and the 2 and 0.5 mV/m levels are named on their rows.
TEST_F(ChartPage, GroundWaveForTheStartUpStation)
{
    plot::draw_chart_page(plot::chart::groundwave, plot::station{1.0, 0.25, 1.0});
    expect_golden("groundwave_startup.txt");
    EXPECT_EQ(console::wherey(), 25);
}

TEST_F(ChartPage, GroundWaveCurvesStartAtTheFieldAt1kmAndTheLevelsAreNamed)
{
    const plot::station s{1.0, 0.25, 1.0};
    plot::draw_chart_page(plot::chart::groundwave, s);
    const double e1 = antenna::evaluate(s.freq, s.ant_wl, s.pwr).field_1km;
    constexpr int gw_left = 7, gw_right = 72, dots_high = 19 * 4;
    const double top = std::pow(10.0, std::ceil(std::log10(e1 * 1.05)));
    auto row_of = [&](double mv_m) {
        const int dot = int(std::lround((std::log10(top) - std::log10(mv_m)) / 6.0 * (dots_high - 1)));
        return plot_top + dot / 4;
    };
    int first_row = 0;
    for (int row = plot_top; row <= plot_bottom && !first_row; ++row)
        if (is_braille(gw_left, row))
            first_row = row;
    EXPECT_EQ(first_row, row_of(e1));
    auto side_text = [](int row) {
        std::string text;
        for (int col = 74; col <= 80; ++col)
            text += cell_at(col, row).ch;
        return text;
    };
    EXPECT_EQ(side_text(row_of(2.0)), "2mV/m  ");
    EXPECT_EQ(side_text(row_of(0.5)), "0.5mV/m");
    for (int row = plot_top; row <= plot_bottom; ++row)
        for (int col = gw_left; col <= gw_right; ++col) {
            const char ch = cell_at(col, row).ch;
            if (is_braille(col, row))
                EXPECT_NE(std::string("*-. ").find(ch), std::string::npos) << col << "," << row;
            else
                EXPECT_EQ(ch, ' ') << "text in the plot at " << col << "," << row;
        }
}

// Without braille (the C locale, a vt100) a cell shows its stand-in: all fifteen curves in '*'
// were one solid block. Four of them are drawn in '*' there and named so in row 23; the others
// are dots only, so a good part of the curves' cells are blank in that view.
TEST_F(ChartPage, GroundWaveWithoutBrailleDrawsAFewCurvesApart)
{
    const plot::station s{1.0, 0.25, 1.0};
    plot::draw_chart_page(plot::chart::groundwave, s);
    const double e1 = antenna::evaluate(s.freq, s.ant_wl, s.pwr).field_1km;
    constexpr int gw_left = 7, gw_cols = 66, dots_high = 19 * 4, dots_wide = gw_cols * 2;
    const double top = std::pow(10.0, std::ceil(std::log10(e1 * 1.05)));
    auto cell_of = [&](double km, double mv_m) {
        const int x = int(std::lround(std::log10(km) / std::log10(5000.0) * (dots_wide - 1)));
        const int y = int(std::lround((std::log10(top) - std::log10(mv_m)) / 6.0 * (dots_high - 1)));
        return std::pair<int, int>{gw_left + x / 2, plot_top + y / 4};
    };
    for (double sigma : {5000.0, 10.0, 2.0, 0.1}) {
        const groundwave::ground g(s.freq, sigma, sigma == 5000.0 ? 80.0 : 15.0);
        for (double km : {30.0, 100.0, 200.0}) {
            const double field = g.field(e1, km);
            if (field < top * 1e-6)
                continue;
            const auto [col, row] = cell_of(km, field);
            EXPECT_EQ(cell_at(col, row).ch, '*') << sigma << " mS/m at " << km << " km";
        }
    }
    int dotted = 0, blank = 0;
    for (int row = plot_top; row <= plot_bottom; ++row)
        for (int col = gw_left; col < gw_left + gw_cols; ++col)
            if (is_braille(col, row)) {
                ++dotted;
                blank += cell_at(col, row).ch == ' ';
            }
    EXPECT_GT(blank * 6, dotted) << blank << " of " << dotted;
    EXPECT_NE(row_text(23).find("5000* 40 30 20 15 10* 8 6 5 4 3 2* 1 0.5 0.1* mS/m"), std::string::npos)
        << row_text(23);
}

// The chart view draws the minimums of the rule on the screen.
TEST_F(ChartPage, Figure8DrawsTheRulesMinimums)
{
    plot::draw_chart_page(plot::chart::figure_8,
                          plot::station{1.0, 0.25, 1.0, antenna::rule::since_2016});
    std::string labels;
    for (int row = plot_top; row <= plot_bottom; ++row)
        labels += row_text(row).substr(73) + "|";
    for (const char* level : {"A 275", "B/D 215", "C 180"})
        EXPECT_NE(labels.find(level), std::string::npos) << level << " in " << labels;
    EXPECT_EQ(labels.find("362"), std::string::npos) << labels;
}

// Class C's 180 mV/m under the 2016 rule lies below Figure 8's usual foot of 200: the page's
// field axis reaches down to 150, so the level is drawn across the plot on its own row, with its
// name beside it, not named on the row of 200.
TEST_F(ChartPage, Figure8ReachesDownToThe2016ClassCMinimum)
{
    plot::draw_chart_page(plot::chart::figure_8,
                          plot::station{1.0, 0.25, 1.0, antenna::rule::since_2016});
    EXPECT_EQ(row_text(plot_bottom).substr(0, 4), "150" + std::string(1, static_cast<char>(180)));
    int c_row = 0;
    for (int row = plot_top; row <= plot_bottom; ++row)
        if (row_text(row).substr(73).rfind("C 180", 0) == 0)
            c_row = row;
    ASSERT_NE(c_row, 0);
    const int dots_high = 19 * 4;
    const int level_dot = int(std::lround((450.0 - 180.0) / (450.0 - 150.0) * (dots_high - 1)));
    EXPECT_EQ(c_row, plot_top + level_dot / 4);
    int dashes = 0;
    for (int col = plot_left + 30; col <= plot_right; ++col)
        dashes += is_braille(col, c_row) && cell_at(col, c_row).ch == '-';
    EXPECT_GT(dashes, 20) << row_text(c_row);
}

// A tower below a class's height whose field meets the class's minimum meets the rule by field;
// the note under Figure 7 says so, and is the hold note alone where no class does.
TEST_F(ChartPage, Figure7SaysWhichClassesMeetByField)
{
    const struct {
        plot::station s;
        const char* note;
    } cases[] = {
        {plot::station{1.0, 0.25, 1.0},
         "Class A is held at 152 m below 0.75 MHz, as the evaluation holds it."},
        {plot::station{1.0, 0.25, 1.0, antenna::rule::since_2016},
         "Class A held at 152 m below 0.75 MHz.  Meets by field: A"},
        {plot::station{1.0, 0.1, 1.0, antenna::rule::since_2016},
         "Class A held at 152 m below 0.75 MHz.  Meets by field: B/D, C"},
        {plot::station{1.0, 0.1, 1.0, antenna::rule::of_1991, -29.0},
         "Class A is held at 152 m below 0.75 MHz, as the evaluation holds it."},
    };
    for (const auto& c : cases) {
        plot::draw_chart_page(plot::chart::figure_7, c.s);
        EXPECT_EQ(row_text(23).substr(4, std::strlen(c.note)), c.note);
        EXPECT_EQ(row_text(23).find_last_not_of(' '), 4 + std::strlen(c.note) - 1) << row_text(23);
    }
}

} // namespace

} // namespace plot_pages_tests
