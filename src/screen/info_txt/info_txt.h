// The information browser: the built-in help text on the full screen, paged and searched.
//
// The browser reads its text as one byte stream from buf_ptr: every NUL ends a line and the
// first byte 3 (the end marker) ends the text. The line index records where each line starts;
// the pager and the search work on the index only, so any text in that form can be browsed.
// The browser draws by storing into the cells of the video page (screen_ptr); only clearing,
// the cursor, the bell and the echo of typed characters go through the console.
//
// Screen of the browser, 1-based (column, row): row 1 the title line, rows 2 to 24 the text
// area (lines line_count to line_count + 22), row 25 the key legend with the line counter.
#pragma once

#include "console/page.h"

namespace info_txt {

// ---- video page ----

// The cells of the active display page; stores into them show on the screen.
screen_type* screen_addr();

// The display page the browser draws on, set at every entry.
extern screen_type* screen_ptr;

// Cell (col, row) of that page, 1-based.
inline scrn_char& video_cell(int col, int row) { return (*screen_ptr)[row - 1][col - 1]; }

// ---- line index ----

constexpr int max_line_starts = 2000;
constexpr char end_marker = 3;

extern const char* buf_ptr;           // start of the browsed text
extern int line_ptr[max_line_starts]; // byte offset of the first character of each line
extern long no_bytes;                 // offset of the end marker: the first byte that is not text
extern int line_count;                // the line on the first row of the text area
extern int end;                       // index of the end line, the one the end marker begins

// Indexes the text at buf_ptr; leaves line_count at the number of line starts recorded.
void build_line_index();

// ---- browser ----

// Runs the browser on the help text until Esc and returns 0; the caller saves the screen
// before and restores it after.
int info_txt();

// Runs the browser on any text in the browser's form until Esc and returns 0.
int browse(const char* text_start);

// Draws row 1: the title centred between shade blocks.
void title_line();

// ---- pager ----

constexpr int text_rows = 23; // rows 2 to 24

extern char lc_scrn[15]; // the line counter, "LC:%04d/%04d"

// The top line of the last page: end - 22, or 0 for a text shorter than a page.
int last_top_line();

// Draws the text area from line_count and rewrites the line counter; characters only.
void display_scrn();

// Rings and draws row 25: key legend, line counter, the blinking cursor mark at column 79.
void command_line();

// Reads the second code of an extended key, acts on it and redraws the text area.
void cmd_key();

// ---- search ----

// Asks for a search text on row 25 and shows each line that holds it, from the top line on.
void key_word();

// Reads at most limit characters at the cursor into inputs (limit + 1 bytes), echoing them;
// NULs follow the typed characters up to inputs[limit]. Esc gives an empty string.
void get_string(char* inputs, int limit);

} // namespace info_txt
