// What the chart view's pages share in the page of cells: text written straight into the page,
// the code page 437 line drawing, and a plot's block of cells with its two axis lines and the
// tick values under the argument axis. Columns and rows are 1-based, as on the screen.
#pragma once

#include "chart_view/raster.h"

namespace plot {

// Code page 437 line drawing.
constexpr char vertical = static_cast<char>(179), vertical_tick = static_cast<char>(180);
constexpr char horizontal = static_cast<char>(196), horizontal_tick = static_cast<char>(194);
constexpr char corner = static_cast<char>(192);

constexpr unsigned char attr_text = 7;
constexpr unsigned char attr_title = 0x0F; // bright white: bold without colours

// Writes text from (col, row) in attr straight into the page, cut at column 80.
void put_text(int col, int row, const char* text, unsigned char attr);
void put_cell(int col, int row, char ch, unsigned char attr);

// A plot's cells: its canvas's top-left cell at (left, top), cols x rows of them; the value
// axis in the column before it, the argument axis in the row under it.
struct plot_cells {
    int left, top, cols, rows;

    constexpr int axis_col() const { return left - 1; }
    constexpr int axis_row() const { return top + rows; }
    // The page row and column of a canvas dot.
    int page_row_of(int y) const { return top + dot_canvas::cell_row(y); }
    int page_col_of(int x) const { return left + dot_canvas::cell_col(x); }
    // Both axes' lines; the ticks and their values come with each chart.
    void draw_axis_lines() const;
    // A tick on the value axis at a page row, its value written before it.
    void put_value_tick(int row, const char* text) const;
    // A tick on the argument axis at a page column.
    void put_argument_tick(int col) const { put_cell(col, axis_row(), horizontal_tick, attr_text); }
};

// Tick values along the argument axis, centred under their ticks; a value that would run into
// the one before it is left out.
class tick_labels {
public:
    explicit tick_labels(int row) : row_(row) {}
    void put(int col, const char* text);

private:
    int row_;
    int end_ = -2;
};

} // namespace plot
