// The formats' strings of outside text, one character (or undecodable byte) at a time.
#include "text/encoded_text.h"

#include <cstdio>

namespace text {

namespace {

// The UTF-8 of a Latin-1 byte: U+0080 to U+00FF.
void append_latin1(unsigned char c, std::string& out)
{
    // The top two bits go into the first byte and the low six into the second: 0xe9 becomes 0xc3
    // 0xa9. This holds for bytes from 0x80 up; a smaller one would give an overlong form.
    out += static_cast<char>(0xc0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3f));
}

} // namespace

std::size_t utf8_length(std::string_view text)
{
    if (text.empty())
        return 0;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xbf can only continue a character, and 0xc0 and 0xc1 could start nothing but
    // overlong forms, so all of them give 0.
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (lead > 0xf4 || length == 0 || text.size() < length)
        return 0;
    // Keeps the lead byte's share of the code: for three bytes the mask is 0x0f, so 0xe2 0x82 0xac
    // starts at 2 and ends as 0x20ac.
    char32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3f);
    }
    // Indexed by length: 0xe0 0x80 0x80 decodes to 0, below the 0x800 that three bytes must reach,
    // and is refused.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0; // an overlong form or a surrogate
    return length;
}

std::string well_formed_utf8(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_length(text.substr(i));
        if (length == 0) {
            // Just the one byte is consumed, so a whole character right after a broken start is
            // still found.
            append_latin1(static_cast<unsigned char>(text[i]), out);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

bool is_noncharacter(std::string_view text)
{
    return text.substr(0, 3) == "\xef\xbf\xbe" || text.substr(0, 3) == "\xef\xbf\xbf";
}

std::string json_string(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8_length(std::string_view(text).substr(i));
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f || length == 0) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out.append(text, i, length);
            i += length;
            continue;
        }
        ++i;
    }
    return out + "\"";
}

std::string xml_text(std::string_view text)
{
    const char* const replacement = "\xef\xbf\xbd";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8_length(text.substr(i));
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            if (length == 0) {
                append_latin1(c, out);
            } else if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') ||
                       is_noncharacter(text.substr(i))) {
                // Steps over the whole character: advancing by one byte of U+FFFE would leave its
                // two continuation bytes to be written as Latin-1.
                out += replacement;
                i += length;
                continue;
            } else {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
        }
        ++i;
    }
    return out;
}

} // namespace text
