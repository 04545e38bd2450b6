// A text without the blanks and tabs around it: how every reader of the program's inputs takes a
// cell of a file, an option's value or a piece of one (a site's latitude, a path's segment).
#pragma once

#include <string>
#include <string_view>

namespace text {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The view without the blanks around it.
constexpr std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && is_blank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && is_blank(t.back()))
        t.remove_suffix(1);
    return t;
}

// The same, as a string of its own.
inline std::string trimmed(const std::string& t) { return std::string(trimmed(std::string_view(t))); }
inline std::string trimmed(const char* t) { return std::string(trimmed(std::string_view(t))); }

} // namespace text
