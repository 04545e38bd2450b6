// Text from outside (an argument, a file's cell or name) as a message may show it on a terminal:
// nothing in it can act on the terminal, and nothing in it can flood the message.
//
// Bytes a terminal would act on (C0 controls, DEL, the C1 controls U+0080 to U+009F), bytes
// that are not UTF-8 and the noncharacters U+FFFE and U+FFFF are written \xNN, one per byte; printable UTF-8 characters are kept. A text
// of more than max_shown characters (an escaped byte counts as one) is cut there and ends in
// "... (N characters)", N being the whole text's length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

constexpr std::size_t max_shown = 60;

// The length of the well-formed UTF-8 character at the start of text (no overlong form, no
// surrogate), or 0 where its first byte starts none.
std::size_t utf8_length(std::string_view text);

// The text, escaped, whole.
std::string printable(std::string_view text);

// The text, escaped and cut at max_shown characters.
std::string shown(std::string_view text);

} // namespace cli
