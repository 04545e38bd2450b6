// The side table of braille cells: one entry per cell of the page, its dots and the stand-in
// character the cell held when it was marked.
#include "console/braille.h"

#include "console/console.h"

namespace console::braille {
namespace {

struct marked_cell {
    unsigned char dots; // 0: not marked
    char stand_in;
};

marked_cell marks[screen_rows][screen_cols];

bool on_page(int col, int row)
{
    return col >= 1 && col <= screen_cols && row >= 1 && row <= screen_rows;
}

} // namespace

void mark(int col, int row, unsigned char dots)
{
    if (on_page(col, row))
        marks[row - 1][col - 1] = marked_cell{dots, page()[row - 1][col - 1].ch};
}

void clear()
{
    for (auto& row : marks)
        for (auto& cell : row)
            cell = marked_cell{0, 0};
}

char32_t glyph_at(int col, int row, const scrn_char& cell)
{
    if (!on_page(col, row))
        return 0;
    const marked_cell& m = marks[row - 1][col - 1];
    if (m.dots == 0 || m.stand_in != cell.ch)
        return 0;
    return blank_pattern + m.dots;
}

} // namespace console::braille
