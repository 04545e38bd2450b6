// The data row of the main screen (row 14): where each of its eight value cells stands and how
// wide it is; its value is written to the station's precision (text/station_precision.h), which
// the command line's table shares, right-aligned in the cell's width. The main screen draws the
// reverse-video blanks from this table, and every module that writes a value into the row writes
// it through write_cell, so a cell's place, width and format are written down once.
//
// The width is a minimum: a value is never cut, and a longer one runs on to the right,
// as far as the bar that closes the cell (1138.00 ft takes seven characters in a six-character
// cell). write_cell blanks the rest of that room after every value, so a shorter value never
// leaves a digit of a longer one standing beside it.
#pragma once

#include "text/station_precision.h"

#include <string>

namespace app {

constexpr int data_row = 14;

// The cells in the order the main screen draws them, left to right: one for each data value.
using data_cell = text::data_value;
constexpr int data_cell_count = text::data_value_count;

struct cell_layout {
    int column;   // 1-based column where the value is written
    int width;    // the cell's own width: its reverse-video blanks, and its value's least width
    int bar;      // column of the bar that closes the cell; the value may run up to it
    bool reverse; // drawn as reverse-video blanks under the value
};

constexpr cell_layout data_cells[data_cell_count] = {
    {3, 6, 10, true},   // ant_wl
    {12, 6, 19, true},  // ant_ft
    {21, 6, 28, true},  // ant_m
    {30, 6, 37, true},  // ant_deg
    {39, 5, 45, true},  // freq
    {47, 6, 53, true},  // pwr
    {56, 8, 66, false}, // field at one mile
    {69, 8, 79, false}, // eff_field, at one kilometre
};

constexpr const cell_layout& layout_of(data_cell cell) { return data_cells[static_cast<int>(cell)]; }

// Places the cursor on the cell's first column.
void move_to_cell(data_cell cell);

// The value as its cell shows it: to the station's precision, right-aligned in the cell's width.
std::string cell_text(data_cell cell, double value);

// Writes value into its cell with plain output (the cell keeps its attributes) and blanks what
// is left of the cell's room after it.
void write_cell(data_cell cell, double value);

// Draws the reverse-video blanks of the entered and converted values, left to right.
void draw_cell_blanks();

} // namespace app
