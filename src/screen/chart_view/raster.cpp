// The dot canvas: dots set with pens, lines by Bresenham's walk, cells written into the page.
#include "chart_view/raster.h"

#include "console/braille.h"
#include "console/console.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace plot {

// Lines and dashes all pass through dot(), which clips them and settles by rank which pen each
// cell keeps. Among pens of equal rank the first to touch a cell keeps it, so drawing order
// matters there. Nothing reaches the page until draw_into_page copies the gathered cells.
int scale::dot_of(double value) const { return static_cast<int>(std::lround(position(value))); }

dot_canvas::dot_canvas(int cols, int rows)
    : cols_(cols < 0 ? 0 : (cols > max_cols ? max_cols : cols)),
      rows_(rows < 0 ? 0 : (rows > max_rows ? max_rows : rows)), cells_{}
{
}

void dot_canvas::dot(int x, int y, const pen& p)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    cell& c = cells_[cell_row(y)][cell_col(x)];
    if (c.dots == 0)
        c.stood_for.rank = -1;
    if (c.dots == 0 || p.rank > c.owner.rank)
        c.owner = p;
    if (p.stand_in != ' ' && p.rank > c.stood_for.rank)
        c.stood_for = p;
    c.dots |= console::braille::dot_bit(x % 2, y % 4);
}

void dot_canvas::line(dot_point from, dot_point to, const pen& p)
{
    int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    // dy is negative, so this is a difference: (0,0) to (4,2) starts at 2 and visits (1,1), (2,1),
    // (3,2), (4,2).
    int err = dx + dy;
    for (int x = from.x, y = from.y;;) {
        dot(x, y, p);
        if (x == to.x && y == to.y)
            return;
        // Both tests use this one value, so a step can move x and y together.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void dot_canvas::polyline(const dot_point* points, int count, const pen& p)
{
    // A single point makes no segment, so it gets its dot here.
    if (count == 1)
        dot(points[0].x, points[0].y, p);
    for (int i = 1; i < count; ++i)
        line(points[i - 1], points[i], p);
}

namespace {

// Whether the dot at position k of a dashed line is drawn.
bool in_dash(int k, int dash, int gap) { return gap <= 0 || k % (dash + gap) < dash; }

} // namespace

void dot_canvas::hline(int x0, int x1, int y, const pen& p, int dash, int gap)
{
    if (x0 > x1)
        std::swap(x0, x1);
    // With dash 4 and gap 2, x 0 to 3 are drawn, 4 and 5 skipped.
    for (int x = x0; x <= x1; ++x)
        if (in_dash(x, dash, gap))
            dot(x, y, p);
}

void dot_canvas::vline(int x, int y0, int y1, const pen& p, int dash, int gap)
{
    if (y0 > y1)
        std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        if (in_dash(y, dash, gap))
            dot(x, y, p);
}

void dot_canvas::draw_into_page(int left, int top) const
{
    screen_type& page = console::page();
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const cell& c = cells_[row][col];
            int page_col = left + col, page_row = top + row;
            if (c.dots == 0 || page_col < 1 || page_col > console::screen_cols || page_row < 1 ||
                page_row > console::screen_rows)
                continue;
            const char stand_in = c.owner.stand_in != ' ' ? c.owner.stand_in
                                  : c.stood_for.rank >= 0 ? c.stood_for.stand_in
                                                          : ' ';
            // The attribute stays the owner's even when the character comes from a lower-ranked
            // pen.
            page[page_row - 1][page_col - 1] = scrn_char{stand_in, c.owner.attr};
            console::braille::mark(page_col, page_row, c.dots);
        }
    }
}

} // namespace plot
