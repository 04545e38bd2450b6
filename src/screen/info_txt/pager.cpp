// The pager: 23 lines of the text in rows 2 to 24 from line_count on, the browser's command line
// on row 25, and the navigation keys. It stores into the cells of the video page directly and
// redraws all 23 rows on every key; nothing is scrolled. The highest top line is end - 22 (never
// below 0, for a text shorter than a page), so the last page shows the last text line above
// the empty end line.
#include "info_txt/info_txt.h"

#include "conlib/conlib.h"
#include "console/console.h"
#include "console/cp437.h"

#include <cstdio>

namespace info_txt {
namespace {

constexpr int first_text_row = 2;
constexpr int cols = console::screen_cols;
constexpr int cmd_row = console::screen_rows;
constexpr int counter_width = 12;
constexpr int cursor_mark_col = 79;
constexpr int tab_blanks = 5;
using console::cp437::shade;

// The key legend, column for column; blanks show as shade blocks, the counter goes over
// columns 1 to 12 and the cursor mark stands between '<' and '>'.
constexpr char cmds[] = "LC:0000/0000 PRESS:  Home  End  PgUp  PgDn  \x18  \x19"
                        "  Alt_K=Key_Word  Esc=Quit   < >";
static_assert(sizeof cmds - 1 == cols, "the key legend fills row 25");

// Stores line k into the characters of a row: a TAB as five blanks, the line cut at column 80.
void show_line(int k, int row)
{
    long offset = line_ptr[k];
    int col = 1;
    while (col <= cols && offset < no_bytes && buf_ptr[offset] != '\0') {
        if (buf_ptr[offset] == '\t') {
            for (int n = 0; n < tab_blanks && col <= cols; ++n)
                video_cell(col++, row).ch = ' ';
        } else {
            video_cell(col++, row).ch = buf_ptr[offset];
        }
        ++offset;
    }
    for (; col <= cols; ++col)
        video_cell(col, row).ch = ' ';
}

// Blanks the characters of a row below the text, attributes untouched.
void blank_row(int row)
{
    for (int col = 1; col <= cols; ++col)
        video_cell(col, row).ch = ' ';
}

// Formats the line counter and puts its characters over columns 1 to 12 of row 25.
void show_counter()
{
    std::snprintf(lc_scrn, sizeof lc_scrn, "LC:%04d/%04d", line_count, end);
    for (int col = 1; col <= counter_width && lc_scrn[col - 1] != '\0'; ++col)
        video_cell(col, cmd_row).ch = lc_scrn[col - 1];
}

} // namespace

char lc_scrn[15];

int last_top_line() { return end - (text_rows - 1) > 0 ? end - (text_rows - 1) : 0; }

void display_scrn()
{
    for (int r = 0; r < text_rows; ++r) {
        int k = line_count + r;
        if (r < end && k < end)
            show_line(k, first_text_row + r);
        else
            blank_row(first_text_row + r);
    }
    show_counter();
}

void command_line()
{
    conlib::beep();
    console::gotoxy(1, cmd_row);
    console::clreol();
    for (int col = 1; col <= cols && cmds[col - 1] != '\0'; ++col) {
        if (cmds[col - 1] == ' ') {
            video_cell(col, cmd_row).ch = shade;
        } else {
            video_cell(col, cmd_row).ch = cmds[col - 1];
            video_cell(col, cmd_row).attr = console::attr_reverse;
        }
    }
    show_counter();
    console::gotoxy(cursor_mark_col, cmd_row);
    video_cell(cursor_mark_col, cmd_row).attr = console::attr_blink;
}

void cmd_key()
{
    namespace scan = console::scan;
    switch (console::getch()) {
    case scan::home: line_count = 0; break;
    case scan::up:
        if (line_count > 0)
            --line_count;
        break;
    case scan::pgup: line_count = line_count > text_rows ? line_count - text_rows : 0; break;
    case scan::end: line_count = last_top_line(); break;
    case scan::down:
        if (line_count + text_rows < end + 1)
            ++line_count;
        break;
    case scan::pgdn:
        line_count = line_count + 2 * text_rows < end + 1 ? line_count + text_rows : last_top_line();
        break;
    case scan::alt_k: key_word(); break;
    default: conlib::beep(); break;
    }
    display_scrn();
}

} // namespace info_txt
