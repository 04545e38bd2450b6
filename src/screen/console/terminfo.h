// What the terminal's terminfo description says, read once curses has loaded it: whether it can
// address the cursor, the strings its keys send, and the bytes that reset its display. This is
// the one place that reads terminfo; its users never see curses.
#pragma once

#include "console/key_decoder.h"

namespace console::terminfo {

// True when the description has the string capability (for instance "cup").
bool has(const char* capability);

// The strings of Home, End, PgUp, PgDn, the cursor keys, Ins, Del and F1..F10, with their keys.
key_table key_strings();

// The bytes that give the display back as endwin does (attributes off, the cursor shown, the
// normal screen), without padding marks; written into out, their length returned.
int reset_bytes(char* out, int size);

} // namespace console::terminfo
