// How a cell is drawn, without a terminal: the colour pair or the monochrome stand-in of each
// attribute, and the glyph in a UTF-8 locale, in the line-drawing set, or as plain ASCII.
#include "console/cell_style.h"

#include <gtest/gtest.h>

#include <ostream>

namespace cell_style_tests {

using namespace console;

namespace {

// The number is the count of colour pairs the display offers, with 0 for a monochrome one; the
// flag chooses Unicode glyphs over line-drawing and ASCII ones. Two colour displays are needed
// because pair numbers start at 0: with 64 pairs the highest is 63, one short of grey on grey.
constexpr display_traits colour_utf8{256, true}, colour_64{64, true}, mono_utf8{0, true},
    mono_ascii{0, false};

// The video side of a style: pair and attributes as one comparable value.
struct video {
    int pair;
    bool bold, blink, reverse, underline;
    // EXPECT_EQ compares through this operator, so a field added to the struct must be added here
    // and to the printer below, or a difference in it would pass unnoticed.
    bool operator==(const video& o) const
    {
        return pair == o.pair && bold == o.bold && blink == o.blink && reverse == o.reverse &&
               underline == o.underline;
    }
};

// Lets a failed EXPECT_EQ print both styles in words. It has to stay in the namespace of the
// struct, where argument-dependent lookup finds it from inside GoogleTest.
std::ostream& operator<<(std::ostream& os, const video& v)
{
    return os << "pair " << v.pair << (v.bold ? " bold" : "") << (v.blink ? " blink" : "")
              << (v.reverse ? " reverse" : "") << (v.underline ? " underline" : "");
}

// Drops the glyph from the style, so the letter passed in doesn't matter to the comparison.
video video_of(unsigned char attr, display_traits display)
{
    cell_style s = style_of(scrn_char{'A', attr}, display);
    return video{s.pair, s.bold, s.blink, s.reverse, s.underline};
}

} // namespace

TEST(CellStyle, AttributesInColourAndOnAMonochromeTerminal)
{
    const struct {
        const char* what;
        // The low three bits are the foreground, 0x08 is bold, the next three bits are the
        // background and 0x80 is blink. So 240 is 0x80 + 0x70: blinking black on grey, pair 1 + 0
        // + 8 * 7 = 57.
        unsigned char attr;
        display_traits display;
        video expected;
    } cases[] = {
        // With colours: pair 1 + fg + 8 * bg, in the terminal's colour order; normal is pair 0,
        // which curses draws in the same white on black.
        {"normal", 7, colour_utf8, {0, false, false, false, false}},
        {"reverse", 112, colour_utf8, {colour_pair_of(0, 7), false, false, false, false}},
        {"browser title", 1, colour_utf8, {colour_pair_of(1, 0), false, false, false, false}},
        {"browser cursor mark", 240, colour_utf8, {colour_pair_of(0, 7), false, true, false, false}},
        {"bright white", 0x0F, colour_utf8, {0, true, false, false, false}},
        {"black on black", 0x00, colour_utf8, {colour_pair_of(0, 0), false, false, false, false}},
        {"grey on grey, 65 pairs and more", 0x77, colour_utf8, {64, false, false, false, false}},
        {"grey on grey, 64 pairs", 0x77, colour_64, {colour_pair_of(0, 7), false, false, false, false}},
        // Without colours: a background is reverse video, blue on black is underlined.
        {"normal, monochrome", 7, mono_utf8, {0, false, false, false, false}},
        {"reverse, monochrome", 112, mono_utf8, {0, false, false, true, false}},
        {"browser title, monochrome", 1, mono_utf8, {0, false, false, false, true}},
        {"browser cursor mark, monochrome", 240, mono_utf8, {0, false, true, true, false}},
        {"blue on grey, monochrome", 0x71, mono_utf8, {0, false, false, true, false}},
        {"black on black, monochrome", 0x00, mono_utf8, {0, false, false, false, false}},
        {"bright on black, monochrome", 0x0E, mono_utf8, {0, true, false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(video_of(c.attr, c.display), c.expected) << c.what;
}

// Attribute 0x77 needs pair 1 + 7 + 8 * 7 = 64. Where that pair is missing, black on grey replaces
// it, and a letter drawn so would become readable; a blank keeps the cell plain grey. With 256
// pairs the real pair hides the letter, so the glyph stays.
TEST(CellStyle, TheMissingPairShowsOnlyItsBackground)
{
    cell_style s = style_of(scrn_char{'X', 0x77}, colour_64);
    EXPECT_EQ(s.unicode, U' ');
    s = style_of(scrn_char{'X', 0x77}, colour_utf8);
    EXPECT_EQ(s.unicode, U'X');
}

TEST(CellStyle, PcColoursInTheTerminalsOrder)
{
    // The two orders swap the bits for red and blue: 1 (001) becomes 4 (100) and 3 (011) becomes 6
    // (110), while 0, 2, 5 and 7 map to themselves.
    const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7}; // black blue green cyan red magenta brown grey
    for (int pc = 0; pc < 8; ++pc)
        EXPECT_EQ(ansi_colour(pc), expected[pc]) << "PC colour " << pc;
}

TEST(CellStyle, GlyphInEachKindOfOutput)
{
    using kind = cell_style::glyph_kind;
    // Only the glyph field that belongs to the expected kind is compared; the other two hold
    // fillers.
    const struct {
        unsigned char code;
        display_traits display;
        kind expected_kind;
        char32_t unicode;
        line_glyph line;
        char ascii;
    } cases[] = {
        {177, mono_utf8, kind::unicode, 0x2592, line_glyph::none, 0},
        {24, colour_utf8, kind::unicode, 0x2191, line_glyph::none, 0},
        {'A', colour_utf8, kind::unicode, U'A', line_glyph::none, 0},
        {177, mono_ascii, kind::line, 0, line_glyph::ckboard, 0},
        {196, mono_ascii, kind::line, 0, line_glyph::hline, 0},
        {179, mono_ascii, kind::line, 0, line_glyph::vline, 0},
        {218, mono_ascii, kind::line, 0, line_glyph::ulcorner, 0},
        {217, mono_ascii, kind::line, 0, line_glyph::lrcorner, 0},
        {197, mono_ascii, kind::line, 0, line_glyph::plus, 0},
        {24, mono_ascii, kind::line, 0, line_glyph::uarrow, 0},
        {25, mono_ascii, kind::line, 0, line_glyph::darrow, 0},
        {248, mono_ascii, kind::line, 0, line_glyph::degree, 0},
        {'A', mono_ascii, kind::ascii, 0, line_glyph::none, 'A'},
        {130, mono_ascii, kind::ascii, 0, line_glyph::none, 'e'}, // an accented letter: its letter
        {1, mono_ascii, kind::ascii, 0, line_glyph::none, 'o'},   // a PC graphic without a line form
        {0, mono_ascii, kind::ascii, 0, line_glyph::none, ' '},
    };
    for (const auto& c : cases) {
        // Where char is signed, a code above 127 becomes negative here (177 turns into -79), so
        // these rows also check that such codes still find their glyph. Attribute 7 uses pair 0,
        // which keeps the blank for a missing pair out of the way.
        cell_style s = style_of(scrn_char{static_cast<char>(c.code), 7}, c.display);
        // Fatal, because the kind decides which field is worth comparing below.
        ASSERT_EQ(s.kind, c.expected_kind) << "code " << int(c.code);
        if (c.expected_kind == kind::unicode)
            EXPECT_EQ(s.unicode, c.unicode) << "code " << int(c.code);
        else if (c.expected_kind == kind::line)
            EXPECT_EQ(s.line, c.line) << "code " << int(c.code);
        else
            EXPECT_EQ(s.ascii, c.ascii) << "code " << int(c.code);
    }
}

TEST(CellStyle, EveryBoxDrawingCodeHasALineGlyphAndNothingPrintableHasOne)
{
    // An int counter, since an unsigned char would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code < 256; ++code) {
        cell_style s = style_of(scrn_char{static_cast<char>(code), 7}, mono_ascii);
        if (code >= 179 && code <= 218) {
            EXPECT_EQ(s.kind, cell_style::glyph_kind::line) << "code " << code;
        }
        if (code >= 32 && code <= 126) {
            EXPECT_EQ(s.kind, cell_style::glyph_kind::ascii) << "code " << code;
        }
        if (s.kind == cell_style::glyph_kind::ascii) {
            EXPECT_TRUE(s.ascii >= 32 && s.ascii <= 126) << "code " << code;
        }
    }
}

} // namespace cell_style_tests
