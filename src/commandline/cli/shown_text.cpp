// Escaping and cutting outside text for messages, one character (or undecodable byte) at a time.
#include "cli/shown_text.h"

#include <cstdio>

namespace cli {

std::size_t utf8_length(std::string_view text)
{
    if (text.empty())
        return 0;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (lead > 0xf4 || length == 0 || text.size() < length)
        return 0;
    char32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3f);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0; // an overlong form or a surrogate
    return length;
}

namespace {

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
    const bool not_a_character =
        text.substr(0, 3) == "\xef\xbf\xbe" || text.substr(0, 3) == "\xef\xbf\xbf";
    return c1_control || not_a_character ? 0 : utf8_length(text);
}

// Appends the text's characters, escaped, up to limit characters; returns how many it has.
std::size_t escape(std::string_view text, std::size_t limit, std::string& out)
{
    std::size_t count = 0;
    while (!text.empty()) {
        std::size_t length = printable_character(text);
        if (count < limit) {
            if (length > 0) {
                out.append(text.data(), length);
            } else {
                char code[5];
                std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(text[0]));
                out += code;
            }
        }
        text.remove_prefix(length > 0 ? length : 1);
        ++count;
    }
    return count;
}

} // namespace

std::string printable(std::string_view text)
{
    std::string out;
    escape(text, std::string_view::npos, out);
    return out;
}

std::string shown(std::string_view text)
{
    std::string out;
    const std::size_t count = escape(text, max_shown, out);
    if (count > max_shown)
        out += "... (" + std::to_string(count) + " characters)";
    return out;
}

} // namespace cli
