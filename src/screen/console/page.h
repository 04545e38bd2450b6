// The PC text page as data: 25 rows of 80 cells, each a code page 437 character byte followed
// by an attribute byte (bits 0-3 foreground, bits 4-6 background, bit 7 blink), row-major, the
// layout of PC text-mode video memory. Everything the program shows is written into one such
// page; a terminal backend turns it into output.
#pragma once

struct scrn_char {
    char ch;            // character code in code page 437
    unsigned char attr; // PC text attribute
};

using screen_type = scrn_char[25][80];

static_assert(sizeof(scrn_char) == 2, "a cell is two bytes, as in video memory");
static_assert(sizeof(screen_type) == 4000, "a page is 4000 bytes, as in video memory");

namespace console {

constexpr int screen_cols = 80;
constexpr int screen_rows = 25;

// The attributes the program uses.
constexpr unsigned char attr_normal = 7;    // light grey on black
constexpr unsigned char attr_reverse = 112; // black on light grey
constexpr unsigned char attr_title = 1;     // blue on black
constexpr unsigned char attr_blink = 240;   // black on light grey, blinking

} // namespace console
