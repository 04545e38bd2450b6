// Text from outside (a call sign, a label, a radial's name) as a file format holds it. JSON and
// XML are UTF-8; a file written in Latin-1, as older spreadsheets write them, holds bytes that
// start no well-formed character, and each is taken as the Latin-1 character it stands for there,
// so that the writer's output is always well formed and the label still reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The length of the well-formed UTF-8 character at the start of text (no overlong form, no
// surrogate), or 0 where its first byte starts none.
std::size_t utf8_length(std::string_view text);

// The text as well-formed UTF-8: each byte that starts no well-formed character taken as the
// Latin-1 character it stands for, the rest kept as they are.
std::string well_formed_utf8(std::string_view text);

// Whether the well-formed UTF-8 character at the start of text is U+FFFE or U+FFFF, which no
// text holds (XML refuses them).
bool is_noncharacter(std::string_view text);

// A JSON string of the text, in its quotes: quotes, backslashes and controls escaped.
std::string json_string(const std::string& text);

// The text as XML content or an attribute's value: the markup characters as entities, and the
// characters XML cannot hold at all (the C0 controls but tab and the line ends, U+FFFE and
// U+FFFF) as U+FFFD, the replacement character.
std::string xml_text(std::string_view text);

} // namespace text
