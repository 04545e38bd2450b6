// Text, axis lines and tick values written into the page of cells for the chart view.
#include "chart_view/page_cells.h"

#include "console/console.h"

#include <cstring>

namespace plot {

// All writing here ends in put_text, which drops characters outside columns 1 to 80 but takes the
// row unchecked, so callers must pass a row on the page.
void put_text(int col, int row, const char* text, unsigned char attr)
{
    for (; *text && col <= console::screen_cols; ++text, ++col)
        if (col >= 1)
            console::page()[row - 1][col - 1] = scrn_char{*text, attr};
}

void put_cell(int col, int row, char ch, unsigned char attr)
{
    const char text[2] = {ch, '\0'};
    put_text(col, row, text, attr);
}

void plot_cells::draw_axis_lines() const
{
    for (int row = top; row < axis_row(); ++row)
        put_cell(axis_col(), row, vertical, attr_text);
    put_cell(axis_col(), axis_row(), corner, attr_text);
    for (int col = left; col < left + cols; ++col)
        put_cell(col, axis_row(), horizontal, attr_text);
}

void plot_cells::put_value_tick(int row, const char* text) const
{
    // Ends the value just before the axis: with the axis in column 6, four characters fill columns
    // 2 to 5.
    put_text(axis_col() - static_cast<int>(std::strlen(text)), row, text, attr_text);
    put_cell(axis_col(), row, vertical_tick, attr_text);
}

void tick_labels::put(int col, const char* text)
{
    const int length = static_cast<int>(std::strlen(text));
    // An even length leans right: at column 20, "10" starts at 20 and "100" at 19.
    const int start = col - (length - 1) / 2;
    // Keeps a blank between values: after one ending at 20, a start at 21 is dropped.
    if (start <= end_ + 1)
        return;
    put_text(start, row_, text, attr_text);
    end_ = start + length - 1;
}

} // namespace plot
