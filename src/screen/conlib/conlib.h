// Console helpers that the rest of the program calls instead of the raw console, one file per
// helper group: the bell, reverse-video output, clearing the command line, flushing the keyboard,
// saving and restoring the whole screen, fixed-width line input, and the screen-to-file export.
#pragma once

namespace conlib {

// Rings the bell through plain output.
void beep();

// Writes text in reverse video (attribute 112) at the cursor; leaves attribute 7 current.
void rev_printf(const char* text);

// Moves the cursor to column 1 of row 25 and blanks that row.
void clr_cmd_line();

// Drops every key code typed ahead, the second code of an extended key included.
void clr_kybrd();

// Saves the whole screen into the one stash, and puts the stash back on the screen.
void push_scrn();
void pop_scrn();

// Decides whether a code from 128 to 255 may go into a field: taken and echoed when true,
// refused with the bell when false. A field without one drops those codes silently.
using high_code_filter = bool (*)(unsigned char code);

// Reads at most limit characters at the cursor into inputs (limit + 1 bytes), echoing them;
// returns them padded with blanks to limit, then a NUL. Esc gives limit blanks.
void get_kybrd(char* inputs, int limit, high_code_filter accept_high = nullptr);

// The keys of a fixed-width line input, shared by get_kybrd and the browser's search input:
// stores at most limit characters into inputs and returns how many; Esc gives 0. What follows
// them in inputs is the caller's to fill.
int read_field(char* inputs, int limit, high_code_filter accept_high = nullptr);

// Asks for a file name on the cursor's row and writes rows 1 to 24 of the screen to it.
void save_scrn_to_disk();

} // namespace conlib
