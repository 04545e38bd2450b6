// The code page 437 table: the glyphs the program relies on, a reverse lookup that undoes the
// table for every code, and ASCII stand-ins that a plain terminal can show.
#include "console/cp437.h"

#include <gtest/gtest.h>

namespace cp437_tests {

namespace cp437 = console::cp437;

TEST(Cp437, GlyphsOfTheCodesOnScreen)
{
    EXPECT_EQ(cp437::to_unicode(177), U'\u2592'); // medium shade, the browser's filler
    EXPECT_EQ(cp437::to_unicode(176), U'\u2591');
    EXPECT_EQ(cp437::to_unicode(24), U'\u2191'); // up arrow
    EXPECT_EQ(cp437::to_unicode(25), U'\u2193'); // down arrow
    EXPECT_EQ(cp437::to_unicode(0), U' ');
    EXPECT_EQ(cp437::to_unicode(1), U'\u263A');
    EXPECT_EQ(cp437::to_unicode(127), U'\u2302');
    EXPECT_EQ(cp437::to_unicode(130), U'\u00E9');
    EXPECT_EQ(cp437::to_unicode(196), U'\u2500');
    EXPECT_EQ(cp437::to_unicode(205), U'\u2550');
    EXPECT_EQ(cp437::to_unicode(224), U'\u03B1');
    EXPECT_EQ(cp437::to_unicode(254), U'\u25A0');
    for (int code = 32; code < 127; ++code)
        EXPECT_EQ(cp437::to_unicode(static_cast<unsigned char>(code)), static_cast<char32_t>(code));
}

TEST(Cp437, ReverseLookupUndoesTheTable)
{
    for (int code = 1; code < 256; ++code)
        EXPECT_EQ(cp437::from_unicode(cp437::to_unicode(static_cast<unsigned char>(code))), code)
            << "code " << code;
    EXPECT_EQ(cp437::from_unicode(U' '), 32); // not the blank of code 0
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoCode)
{
    for (char32_t ch : {U'\u20AC', U'\u00C0', U'\u0080', U'\u0000', U'\U0001F600', U'\u00FE'})
        EXPECT_EQ(cp437::from_unicode(ch), -1) << std::hex << static_cast<unsigned>(ch);
}

TEST(Cp437, AsciiFallbackIsPrintableAndLooksLikeTheGlyph)
{
    for (int code = 0; code < 256; ++code) {
        char c = cp437::ascii_fallback(static_cast<unsigned char>(code));
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "code " << code;
        if (code >= 32 && code < 127) {
            EXPECT_EQ(c, code);
        }
    }
    const std::pair<int, char> looks[] = {
        {24, '^'},  {25, 'v'},  {176, '#'}, {177, '#'}, {178, '#'}, {179, '|'},
        {186, '|'}, {196, '-'}, {205, '='}, {218, '+'}, {188, '+'}, {219, '#'},
        {130, 'e'}, {142, 'A'}, {164, 'n'}, {225, 'B'}, {248, 'o'}, {255, ' '},
    };
    for (auto [code, c] : looks)
        EXPECT_EQ(cp437::ascii_fallback(static_cast<unsigned char>(code)), c) << "code " << code;
}

} // namespace cp437_tests
