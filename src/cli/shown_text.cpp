// Escaping and cutting outside text for messages, one character (or undecodable byte) at a time.
#include "cli/shown_text.h"

#include <algorithm>
#include <string>
#include <cstdio>

#include <locale.h>
#include <wchar.h>

namespace cli {

namespace {

// Whether the text starts with a bidirectional control (Unicode's Bidi_Control: the Arabic letter
// mark, the left-to-right and right-to-left marks, the embeddings, overrides and isolates and
// their ends), which would reorder what the terminal shows around it.
bool is_bidi_control(std::string_view text)
{
    static const char* const controls[] = {
        "\xd8\x9c",                                                             // U+061C
        "\xe2\x80\x8e", "\xe2\x80\x8f",                                         // U+200E, U+200F
        "\xe2\x80\xaa", "\xe2\x80\xab", "\xe2\x80\xac", "\xe2\x80\xad", "\xe2\x80\xae", // U+202A to U+202E
        "\xe2\x81\xa6", "\xe2\x81\xa7", "\xe2\x81\xa8", "\xe2\x81\xa9",           // U+2066 to U+2069
    };
    for (const char* control : controls)
        if (text.substr(0, std::char_traits<char>::length(control)) == control)
            return true;
    return false;
}

// The length of the UTF-8 character at the start of text that a terminal shows as it is, or 0
// where the first byte is to be escaped (a control, not the start of a well-formed character, or
// U+FFFE or U+FFFF, which no text holds: an SVG with one is no XML).
std::size_t printable_character(std::string_view text)
{
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    const bool c1_control =
        lead == 0xc2 && text.size() > 1 && static_cast<unsigned char>(text[1]) < 0xa0;
    return c1_control || text::is_noncharacter(text) || is_bidi_control(text) ? 0
                                                                              : utf8_length(text);
}

// Appends the character at the start of text, or its first byte escaped; returns the bytes used.
std::size_t append_one(std::string_view text, std::string& out)
{
    const std::size_t length = printable_character(text);
    if (length > 0) {
        out.append(text.data(), length);
        return length;
    }
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(text[0]));
    out += code;
    return 1;
}

// Appends the text's characters, escaped, up to limit characters; returns how many it has.
std::size_t escape(std::string_view text, std::size_t limit, std::string& out)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        text.remove_prefix(count < limit ? append_one(text, out)
                                         : std::max<std::size_t>(printable_character(text), 1));
    return count;
}

// The code point of the well-formed UTF-8 character of length bytes at the start of text.
char32_t code_point(std::string_view text, std::size_t length)
{
    char32_t code = static_cast<unsigned char>(text[0]) & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3f);
    return code;
}

// The columns a UTF-8 terminal gives a printable character beyond ASCII, by the C library's
// tables for UTF-8 (the program's own locale may not be one); one where they are not to be had.
std::size_t terminal_columns(char32_t code)
{
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8 == locale_t{})
        return 1;
    const locale_t before = uselocale(utf8);
    const int width = wcwidth(static_cast<wchar_t>(code));
    uselocale(before);
    return width < 0 ? 1 : static_cast<std::size_t>(width);
}

// The display columns of shown text (printable characters and escapes only).
std::size_t display_columns(std::string_view shown_text)
{
    std::size_t columns = 0;
    while (!shown_text.empty()) {
        const std::size_t length = std::max<std::size_t>(utf8_length(shown_text), 1);
        columns += length == 1 ? 1 : terminal_columns(code_point(shown_text, length));
        shown_text.remove_prefix(length);
    }
    return columns;
}

std::string length_note(std::size_t count) { return "... (" + std::to_string(count) + " characters)"; }

} // namespace

std::string printable(std::string_view text)
{
    std::string out;
    escape(text, std::string_view::npos, out);
    return out;
}

std::string printable_cut(std::string_view text)
{
    std::string out;
    const std::size_t count = escape(text, printable_cut_length, out);
    if (count > printable_cut_length)
        out += length_note(count);
    return out;
}

std::string printable_in_columns(std::string_view text, std::size_t columns)
{
    std::string whole;
    const std::size_t count = escape(text, std::string_view::npos, whole);
    if (display_columns(whole) <= columns)
        return whole;
    const std::string note = length_note(count);
    const std::size_t room = columns > note.size() ? columns - note.size() : 0;
    std::string out;
    for (std::size_t used = 0; !text.empty();) {
        std::string one;
        const std::size_t length = append_one(text, one);
        used += display_columns(one);
        if (used > room)
            break;
        out += one;
        text.remove_prefix(length);
    }
    return out + note;
}

} // namespace cli
