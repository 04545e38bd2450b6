// Code page 437, the character set of PC text-mode video memory, as a terminal shows it: each of
// the 256 codes has the Unicode character a PC screen draws for it (codes 1..31 and 127 are the
// PC's graphics, not control characters; code 0 shows as a blank), a reverse lookup from Unicode
// back to the code for keys typed on a Unicode terminal, and one plain ASCII character per code
// for terminals and locales that cannot show Unicode.
#pragma once

namespace console::cp437 {

// The medium shade block, which fills the browser's title line and the gaps of its key legend.
constexpr char shade = static_cast<char>(177);

// The Unicode character shown for a code page 437 code.
char32_t to_unicode(unsigned char code);

// The code page 437 code whose glyph is ch, or -1 when there is none. Printable ASCII maps to
// itself; the blank of code 0 is never the answer (a space is 32).
int from_unicode(char32_t ch);

// A printable ASCII character that stands in for the code's glyph (a letter without its accent,
// '+' '-' '|' for box drawing, '#' for shades and blocks, '^' 'v' for the arrows 24 and 25).
char ascii_fallback(unsigned char code);

} // namespace console::cp437
