// What a terminal draws for one cell of the page, decided without curses: the glyph (a Unicode
// character, a line-drawing character of the terminal's alternate set, or plain ASCII), the
// colour pair and the video attributes.
//
// The attribute byte is the PC's: bits 0-2 foreground, bit 3 bright (bold), bits 4-6 background,
// bit 7 blink. The PC numbers its colours in another order than terminals do; the table in the
// .cpp maps one to the other. A terminal without colours shows what a monochrome PC display
// shows: any background as reverse video, blue on black (the browser's title) as underline.
#pragma once

#include "console/page.h"

namespace console {

// The line-drawing and symbol characters of the terminal's alternate character set (curses'
// ACS_ names without the prefix).
// clang-format off
enum class line_glyph {
    none, vline, hline, ltee, rtee, ttee, btee, plus, ulcorner, urcorner, llcorner, lrcorner,
    diamond, uarrow, darrow, rarrow, larrow, sterling, ckboard, block, pi, plminus, gequal,
    lequal, degree, bullet,
};
// clang-format on

// What the terminal can show.
struct display_traits {
    int colour_pairs; // colour pairs the terminal offers; 0: no colours (or too few)
    bool utf8;        // the locale is UTF-8: glyphs as Unicode characters
};

struct cell_style {
    // The glyph: a Unicode character where the locale shows them, else the line-drawing
    // character where the alternate set has one, else the ASCII stand-in.
    enum class glyph_kind { unicode, line, ascii } kind;
    char32_t unicode;
    line_glyph line;
    char ascii;
    // Colour pair (0: the terminal's own colours) and video attributes.
    int pair;
    bool bold, blink, reverse, underline;
};

// Colour pairs a terminal needs for all 64 PC combinations.
constexpr int colour_pairs_used = 64;

// The pair that shows a PC foreground on a PC background: 1 + fg + 8 * bg, so 1..64. Cells in
// light grey on black, the program's normal attribute, use pair 0 instead: curses draws it in
// the same white on black and returns to it after every refresh, so a normal cell costs no colour
// change (without it, each character typed would cost 35 bytes instead of 1).
constexpr int colour_pair_of(int pc_fg, int pc_bg) { return 1 + pc_fg + 8 * pc_bg; }

// The terminal's (ANSI) colour number of a PC colour 0..7.
int ansi_colour(int pc_colour);

// How a cell is drawn on a terminal with the given traits.
cell_style style_of(scrn_char cell, display_traits display);

} // namespace console
