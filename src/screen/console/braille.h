// Braille cells: the 2 x 4 dot patterns U+2800..U+28FF, which code page 437 has not, for drawing
// curves at twice the columns and four times the rows of the page. A braille cell is an ordinary
// cell of the page holding a stand-in character (what a terminal without Unicode shows, and what
// the page's readers see), marked in a side table with its dots; a terminal that can show
// Unicode shows the dots instead. A mark counts only while its cell still holds the stand-in it
// was made with, so whatever later writes that cell ends the pattern, and a page restored from a
// stash never shows an old chart's dots where it has other characters.
//
// Dots are numbered as Unicode numbers them: bit k of the pattern is dot k + 1, and the pattern's
// character is U+2800 plus the bits.
//
//     col 0  col 1
//     bit 0  bit 3     row 0
//     bit 1  bit 4     row 1
//     bit 2  bit 5     row 2
//     bit 6  bit 7     row 3
#pragma once

#include "console/page.h"

namespace console::braille {

constexpr char32_t blank_pattern = 0x2800;

// The bit of the dot in column dx (0, 1) and row dy (0..3) of a cell.
constexpr unsigned char dot_bit(int dx, int dy)
{
    return static_cast<unsigned char>(dy == 3 ? (dx == 0 ? 0x40 : 0x80) : 1 << (dy + 3 * dx));
}

// Marks the cell at (col, row), 1-based, to show dots in place of the character it holds now.
// No dots removes the mark.
void mark(int col, int row, unsigned char dots);

// Removes every mark.
void clear();

// The character a Unicode terminal shows for the cell of the page at (col, row): its braille
// pattern while it is marked and still holds its stand-in, else 0 (show the cell as it is).
char32_t glyph_at(int col, int row, const scrn_char& cell);

} // namespace console::braille
