// Reading a number from entered text. Entries are decimal only and always use a point, whatever
// the locale: an optional sign, digits with an optional point (at least one digit), and an
// optional exponent, read up to the first character that cannot continue that form. Text that
// does not begin with such a number reads as 0, so "0x1", "inf" and "nan" read as 0 like any
// other text, and no entry can ever produce a NaN.
#pragma once

namespace text {

// The value of the decimal number at the start of text (NUL-terminated), or 0 if there is none.
// A value too large for a double reads as an infinity of its sign, one too small as a zero.
double decimal_value(const char* text);

// The same reading, and in *end where the number ends in text (text itself when there is none).
double decimal_value(const char* text, const char** end);

} // namespace text
