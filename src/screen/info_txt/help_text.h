// The built-in help text and the browser's title, constant data.
//
// The browser does not read the text as rows: it reads it as one byte stream in which every NUL
// ends a line and the first byte 3 ends the text. So each of the 217 text rows holds exactly 80
// printable characters and its NUL, and row 217 holds only the end marker; line k then starts at
// byte 81 * k, and the marker stands at byte 17,577.
#pragma once

namespace info_txt {

// Rows 0 to 216: the help text, 80 printable characters each; row 217: byte 3, then NULs.
extern const char text[218][81];

// The title centred on the browser's first row.
extern const char title[80];

} // namespace info_txt
