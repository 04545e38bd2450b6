// A number as the files write it: the shortest decimal text that reads back as the same double
// (std::to_chars), whatever the locale.
#pragma once

#include <charconv>
#include <string>

namespace text {

// Writes the text at p, which has room for 32 characters; returns the end of the text.
inline char* put_shortest(char* p, double value) { return std::to_chars(p, p + 32, value).ptr; }

inline std::string shortest(double value)
{
    char text[32];
    return std::string(text, put_shortest(text, value));
}

} // namespace text
