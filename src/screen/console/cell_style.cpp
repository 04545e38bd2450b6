// The cell style: one table of the PC colours with their terminal colours and what a monochrome
// display makes of them, and the glyph of each code for the three kinds of terminal output.
#include "console/cell_style.h"

#include "console/cp437.h"

namespace console {
namespace {

// One row per PC colour: its ANSI number, and whether a monochrome display underlines it as a
// foreground on black (only blue does, as on a PC's monochrome adapter).
struct colour_row {
    int ansi;
    bool mono_underline;
};
constexpr colour_row colours[8] = {
    {0, false}, // black
    {4, true},  // blue
    {2, false}, // green
    {6, false}, // cyan
    {1, false}, // red
    {5, false}, // magenta
    {3, false}, // brown: the terminal's yellow
    {7, false}, // light grey: the terminal's white
};

// Shapes of the box-drawing codes 179..218: v vertical, h horizontal, l r t b the tees opening
// left right top bottom, + cross, and the corners as the letters look: F upper left, 7 upper
// right, L lower left, J lower right.
const char box_shape[] = "vrrr77rv7JJJ7Lbtlh+llLFbtlh+bbttLLFF++JF";
static_assert(sizeof box_shape == 218 - 179 + 2, "one shape per box-drawing code");

line_glyph box_glyph(char shape)
{
    switch (shape) {
    case 'v': return line_glyph::vline;
    case 'h': return line_glyph::hline;
    case 'l': return line_glyph::ltee;
    case 'r': return line_glyph::rtee;
    case 't': return line_glyph::ttee;
    case 'b': return line_glyph::btee;
    case '+': return line_glyph::plus;
    case 'F': return line_glyph::ulcorner;
    case '7': return line_glyph::urcorner;
    case 'L': return line_glyph::llcorner;
    default: return line_glyph::lrcorner;
    }
}

// The alternate-set character of a code, or none.
line_glyph line_glyph_of(unsigned char code)
{
    if (code >= 179 && code <= 218)
        return box_glyph(box_shape[code - 179]);
    switch (code) {
    case 4: return line_glyph::diamond;
    case 24: return line_glyph::uarrow;
    case 25: return line_glyph::darrow;
    case 26: return line_glyph::rarrow;
    case 27: return line_glyph::larrow;
    case 156: return line_glyph::sterling;
    case 176:
    case 177:
    case 178: return line_glyph::ckboard;
    case 219: return line_glyph::block;
    case 227: return line_glyph::pi;
    case 241: return line_glyph::plminus;
    case 242: return line_glyph::gequal;
    case 243: return line_glyph::lequal;
    case 248: return line_glyph::degree;
    case 249:
    case 250: return line_glyph::bullet;
    default: return line_glyph::none;
    }
}

} // namespace

int ansi_colour(int pc_colour) { return colours[pc_colour & 7].ansi; }

cell_style style_of(scrn_char cell, display_traits display)
{
    unsigned char code = static_cast<unsigned char>(cell.ch);
    int fg = cell.attr & 7, bg = (cell.attr >> 4) & 7;
    cell_style style{};
    style.bold = (cell.attr & 0x08) != 0;
    style.blink = (cell.attr & 0x80) != 0;
    if (display.colour_pairs > 0) {
        style.pair = fg == 7 && bg == 0 ? 0 : colour_pair_of(fg, bg);
        if (style.pair >= display.colour_pairs) {
            // Only 64 pairs: the one missing, grey on grey, shows nothing but its background.
            style.pair = colour_pair_of(0, bg);
            code = ' ';
        }
    } else if (bg != 0) {
        style.reverse = true;
    } else {
        style.underline = colours[fg].mono_underline;
    }

    if (display.utf8) {
        style.kind = cell_style::glyph_kind::unicode;
        style.unicode = cp437::to_unicode(code);
    } else if ((style.line = line_glyph_of(code)) != line_glyph::none) {
        style.kind = cell_style::glyph_kind::line;
    } else {
        style.kind = cell_style::glyph_kind::ascii;
        style.ascii = cp437::ascii_fallback(code);
    }
    return style;
}

} // namespace console
