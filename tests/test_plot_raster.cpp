// The chart raster, read back from the page it is drawn into: values to dots, dots to braille
// cells, lines without gaps, the pen that owns a shared cell, and what the page holds for a
// braille cell (its stand-in, marked with its dots).
#include "support/scripted_terminal.h"

#include "chart_view/raster.h"
#include "console/braille.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

namespace plot_raster_tests {

using plot::dot_canvas;
using plot::dot_point;
using plot::pen;
using plot::scale;

namespace {

const pen curve{0x0F, '*', 3};
const pen level{0x0C, '-', 2};
const pen guide{0x07, '.', 1};

// A canvas as the terminal shows it: drawn into a blank page at its top-left corner, each cell
// read back as its character, its attribute and the dots a Unicode terminal shows there.
class shown_canvas {
public:
    explicit shown_canvas(const dot_canvas& canvas)
    {
        console::reset();
        console::braille::clear();
        canvas.draw_into_page(1, 1);
        for (int row = 0; row < console::screen_rows; ++row)
            for (int col = 0; col < console::screen_cols; ++col) {
                const scrn_char& cell = console::page()[row][col];
                const char32_t glyph = console::braille::glyph_at(col + 1, row + 1, cell);
                cells_[row][col] = cell;
                dots_[row][col] =
                    glyph ? static_cast<unsigned char>(glyph - console::braille::blank_pattern) : 0;
            }
    }

    // The dots of a cell (0-based) as the bits of its braille pattern; 0 where none are shown.
    unsigned char dots(int col, int row) const { return dots_[row][col]; }
    bool has_dot(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= 2 * console::screen_cols || y >= 4 * console::screen_rows)
            return false;
        return (dots_[y / 4][x / 2] & console::braille::dot_bit(x % 2, y % 4)) != 0;
    }
    // The page's cell (0-based): the stand-in and attribute of the pen that owns it.
    const scrn_char& cell(int col, int row) const { return cells_[row][col]; }

private:
    unsigned char dots_[console::screen_rows][console::screen_cols];
    scrn_char cells_[console::screen_rows][console::screen_cols];
};

} // namespace

TEST(PlotRaster, ValuesFallOnTheirDots)
{
    struct Case {
        scale s;
        double value;
        int dot;
    } cases[] = {
        {{0.05, 0.625, 136}, 0.05, 0},    // the first value on the first dot
        {{0.05, 0.625, 136}, 0.625, 135}, // the last on the last
        {{0.05, 0.625, 136}, 0.6, 129},   // 129.13
        {{0.05, 0.625, 136}, 0.25, 47},   // 46.96
        {{450, 200, 76}, 450, 0},         // a y axis: the top value on the top dot
        {{450, 200, 76}, 200, 75},        {{450, 200, 76}, 305.7, 43}, // 43.29
        {{450, 200, 76}, 500, -15},                                    // off the axis: not clipped here
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.s.dot_of(c.value), c.dot) << c.value;
    const scale xs{0.54, 1.70, 136};
    EXPECT_EQ(xs.value_at(0), 0.54);
    EXPECT_EQ(xs.value_at(135), 1.70);
}

TEST(PlotRaster, EachDotIsOneBitOfItsCellsBraillePattern)
{
    struct Case {
        int x, y;
        int col, row;
        unsigned char bit;
    } cases[] = {
        {0, 0, 0, 0, 0x01}, {0, 1, 0, 0, 0x02}, {0, 2, 0, 0, 0x04},  {0, 3, 0, 0, 0x40},
        {1, 0, 0, 0, 0x08}, {1, 1, 0, 0, 0x10}, {1, 2, 0, 0, 0x20},  {1, 3, 0, 0, 0x80},
        {2, 4, 1, 1, 0x01}, {5, 7, 2, 1, 0x80}, {9, 10, 4, 2, 0x20},
    };
    for (const Case& c : cases) {
        dot_canvas canvas(6, 3);
        canvas.dot(c.x, c.y, curve);
        const shown_canvas shown(canvas);
        EXPECT_EQ(shown.dots(c.col, c.row), c.bit) << c.x << "," << c.y;
        EXPECT_TRUE(shown.has_dot(c.x, c.y));
    }
    dot_canvas canvas(6, 3);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {12, 0}, {0, 12}})
        canvas.dot(x, y, curve); // off the canvas: dropped
    const shown_canvas shown(canvas);
    for (int row = 0; row < console::screen_rows; ++row)
        for (int col = 0; col < console::screen_cols; ++col)
            EXPECT_EQ(shown.dots(col, row), 0);
}

// Every dot of a line touches the one before it (no gaps), and both ends are drawn.
TEST(PlotRaster, LinesAreUnbrokenFromEndToEnd)
{
    const std::pair<dot_point, dot_point> lines[] = {
        {{0, 0}, {15, 0}}, {{3, 11}, {3, 0}}, {{0, 0}, {3, 11}}, {{15, 11}, {0, 2}}, {{7, 5}, {7, 5}},
    };
    for (auto [from, to] : lines) {
        dot_canvas canvas(8, 3);
        canvas.line(from, to, curve);
        const shown_canvas shown(canvas);
        EXPECT_TRUE(shown.has_dot(from.x, from.y));
        EXPECT_TRUE(shown.has_dot(to.x, to.y));
        int count = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                if (shown.has_dot(x, y)) {
                    ++count;
                    bool touches = (x == from.x && y == from.y);
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            touches = touches || ((dx || dy) && shown.has_dot(x + dx, y + dy));
                    EXPECT_TRUE(touches) << "a lone dot at " << x << "," << y;
                }
        int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        EXPECT_EQ(count, steps + 1) << "one dot per step along the longer side";
    }
}

TEST(PlotRaster, AStepInAPolylineIsJoinedByAVerticalRun)
{
    dot_canvas canvas(4, 3);
    const dot_point points[] = {{0, 11}, {1, 11}, {2, 0}, {3, 0}};
    canvas.polyline(points, 4, curve);
    const shown_canvas shown(canvas);
    for (int y = 0; y < 12; ++y)
        EXPECT_TRUE(shown.has_dot(1, y) || shown.has_dot(2, y)) << "gap at row " << y;
}

TEST(PlotRaster, DashedLinesKeepOnePatternFromTheLeftEdge)
{
    dot_canvas canvas(10, 1);
    canvas.hline(0, 19, 2, level, 4, 2);
    const shown_canvas shown(canvas);
    std::string drawn;
    for (int x = 0; x < 20; ++x)
        drawn += shown.has_dot(x, 2) ? '#' : ' ';
    EXPECT_EQ(drawn, "####  ####  ####  ##");
    dot_canvas pieces(10, 1);
    pieces.hline(0, 7, 2, level, 4, 2);
    pieces.hline(8, 19, 2, level, 4, 2);
    const shown_canvas shown_pieces(pieces);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(shown_pieces.has_dot(x, 2), shown.has_dot(x, 2)) << x;
    dot_canvas dotted(1, 3);
    dotted.vline(1, 0, 11, guide, 1, 1);
    EXPECT_EQ(shown_canvas(dotted).dots(0, 0), 0x08 | 0x20);
}

TEST(PlotRaster, TheHighestRankedPenOwnsASharedCellWhateverTheOrder)
{
    for (bool curve_first : {true, false}) {
        dot_canvas canvas(2, 1);
        if (curve_first)
            canvas.dot(0, 0, curve);
        canvas.hline(0, 3, 3, guide);
        canvas.dot(2, 1, level);
        if (!curve_first)
            canvas.dot(0, 0, curve);
        const shown_canvas shown(canvas);
        EXPECT_EQ(shown.cell(0, 0).ch, '*');
        EXPECT_EQ(shown.cell(0, 0).attr, curve.attr);
        EXPECT_EQ(shown.dots(0, 0), 0x01 | 0x40 | 0x80);
        EXPECT_EQ(shown.cell(1, 0).ch, '-');
    }
}

// A pen whose stand-in is a space draws dots only: its cell keeps its attribute and dots, and
// shows the stand-in of the highest-ranked pen that has one, or a space.
TEST(PlotRaster, APenWithoutAStandInGivesWayToOneThatHasOne)
{
    const pen quiet{0x0B, ' ', 3};
    for (bool quiet_first : {true, false}) {
        dot_canvas canvas(3, 1);
        if (quiet_first)
            canvas.hline(0, 5, 0, quiet);
        canvas.dot(0, 1, guide);
        canvas.dot(1, 2, level);
        canvas.dot(5, 3, curve);
        if (!quiet_first)
            canvas.hline(0, 5, 0, quiet);
        const shown_canvas shown(canvas);
        EXPECT_EQ(shown.cell(0, 0).ch, '-');
        EXPECT_EQ(shown.cell(0, 0).attr, quiet.attr);
        EXPECT_EQ(shown.dots(0, 0), 0x01 | 0x08 | 0x02 | 0x20);
        EXPECT_EQ(shown.cell(1, 0).ch, ' ');
        EXPECT_EQ(shown.dots(1, 0), 0x01 | 0x08);
        EXPECT_EQ(shown.cell(2, 0).ch, '*');
    }
}

// In the page a braille cell is its pen's stand-in in its pen's attribute; a Unicode terminal
// shows its dots, until something else is written into the cell.
TEST(PlotRaster, CellsGoIntoThePageAsStandInsMarkedWithTheirDots)
{
    ProgramScenario scenario;
    console::gotoxy(1, 1);
    console::printf("text under the canvas");
    dot_canvas canvas(3, 2);
    canvas.dot(0, 0, curve);            // cell (0, 0): the curve
    canvas.hline(2, 3, 5, level);       // cell (1, 1): a level line
    canvas.vline(5, 0, 3, guide, 1, 1); // cell (2, 0): a guide
    canvas.draw_into_page(2, 1);

    struct Expect {
        int col, row;
        char ch;
        unsigned char attr;
        char32_t shown;
    } cells[] = {
        {2, 1, '*', 0x0F, 0x2801},
        {3, 2, '-', 0x0C, 0x2800 + 0x02 + 0x10},
        {4, 1, '.', 0x07, 0x2800 + 0x08 + 0x20},
        {3, 1, 'x', 0x07, 0}, // no dots: the page's own cell, unmarked
    };
    for (const Expect& e : cells) {
        const scrn_char& cell = console::page()[e.row - 1][e.col - 1];
        EXPECT_EQ(cell.ch, e.ch) << e.col << "," << e.row;
        EXPECT_EQ(cell.attr, e.attr) << e.col << "," << e.row;
        EXPECT_EQ(console::braille::glyph_at(e.col, e.row, cell), e.shown) << e.col << "," << e.row;
    }

    console::gotoxy(2, 1);
    console::printf("A"); // overwritten: shows as written
    EXPECT_EQ(console::braille::glyph_at(2, 1, console::page()[0][1]), 0U);
    scrn_char stash = console::page()[1][2];
    console::braille::clear();
    EXPECT_EQ(console::braille::glyph_at(3, 2, stash), 0U);
    EXPECT_EQ(console::braille::glyph_at(0, 1, stash), 0U); // off the page
}

} // namespace plot_raster_tests
