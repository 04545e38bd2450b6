// Text from outside (an argument, a file's cell or name) as a message may show it on a terminal:
// nothing in it can act on the terminal, and nothing in it can flood the message.
//
// Bytes a terminal would act on (C0 controls, DEL, the C1 controls U+0080 to U+009F, the
// bidirectional controls that reorder the text around them), bytes that are not UTF-8 and the
// noncharacters U+FFFE and U+FFFF are written \xNN, one per byte;
// printable UTF-8 characters are kept. printable() keeps the whole text (a cell of a table);
// printable_cut() cuts one of more than printable_cut_length characters (an escaped byte counts
// as one) there, ending it in "... (N characters)", N being the whole text's length (a value
// named in a message).
#pragma once

#include "text/encoded_text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

constexpr std::size_t printable_cut_length = 60;

// The length of the well-formed UTF-8 character at the start of text, or 0 where its first byte
// starts none.
using text::utf8_length;

// The text, escaped, whole.
std::string printable(std::string_view text);

// The text, escaped and cut at printable_cut_length characters.
std::string printable_cut(std::string_view text);

// The text, escaped, in at most columns display columns of a UTF-8 terminal (a wide character
// takes two, a combining mark none, an escaped byte four): where it does not fit it is cut
// between characters, never inside one or inside an escape, so that the length note
// "... (N characters)" fits whole after it.
std::string printable_in_columns(std::string_view text, std::size_t columns);

} // namespace cli
