// Every occurrence of a key in a text replaced by a value: how the help and the reasons of the
// table of runs fill in their placeholders.
#pragma once

#include <string>

namespace text {

// Replaces from the left; a value that holds the key is not searched again.
inline void replace_all(std::string& text, const std::string& key, const std::string& value)
{
    for (std::size_t at = 0; (at = text.find(key, at)) != std::string::npos; at += value.size())
        text.replace(at, key.size(), value);
}

} // namespace text
