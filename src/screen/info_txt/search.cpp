// The keyword and line search. The search text is asked for on row 25 and sought, without
// regard to letter case, in each line from the top line of the text area to the end line. The
// copy of the line whose index is the typed number carries that index as four digits, so a
// number finds its line too. Each match is brought into view, its row flashes in reverse video,
// and a prompt waits: Esc stops, any other key goes on with the next line.
//
// Row 25 during the search, 1-based columns, n characters typed: the counter in 1 to 12,
// "Key Word:" in 14 to 22, the typed text from 24, the continue prompt from 27 + n with the
// cursor at 48 + n between '<' and '>'.
#include "info_txt/info_txt.h"

#include "conlib/conlib.h"
#include "console/console.h"
#include "console/cp437.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace info_txt {
namespace {

constexpr int cols = console::screen_cols;
constexpr int cmd_row = console::screen_rows;
constexpr int search_limit = 20;
constexpr int flash_ms = 300; // long enough to see which row was found
using console::cp437::shade;

constexpr char cmd[] = "Key Word:";
constexpr char prompt[] = "PRESS: Enter or Esc < >";
constexpr int prompt_cursor = 21; // the blank between '<' and '>', counted from the prompt's start

// What one search seeks: the typed text, in upper case once the search starts, and its leading
// number, the index of the line that also matches by its number.
struct search_query {
    char text[81];
    int line_no;
};

// A line as compared: up to a row of text, its index as four digits, and the NUL.
using line_copy = char[100];

// Upper case for letters a to z only, whatever the locale.
void to_upper(char* s)
{
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z')
            *s = static_cast<char>(*s - 'a' + 'A');
}

// The search text's leading decimal number, 0 if it has none; numbers beyond int stay beyond
// every line index.
int leading_number(const char* s)
{
    long value = std::strtol(s, nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// Blanks row 25 after the legend's first shade block and asks for the search text.
void ask(char* search_str)
{
    for (int col = 14; col <= cols; ++col)
        video_cell(col, cmd_row) = scrn_char{' ', console::attr_normal};
    for (int k = 0; cmd[k] != '\0'; ++k)
        video_cell(14 + k, cmd_row) = scrn_char{cmd[k], console::attr_reverse};
    console::gotoxy(static_cast<int>(sizeof cmd - 1) + 15, cmd_row);
    get_string(search_str, search_limit);
}

// Copies line i into line (up to 80 characters, none at or beyond the end of the text), adds
// its index when that is the number typed, and turns it to upper case.
void copy_line(int i, int line_no, line_copy& line)
{
    long offset = line_ptr[i];
    int n = 0;
    while (n < cols && offset < no_bytes && buf_ptr[offset] != '\0')
        line[n++] = buf_ptr[offset++];
    line[n] = '\0';
    if (i == line_no)
        std::snprintf(line + n, sizeof line - n, "%04d", i);
    to_upper(line);
}

// The first line from i on that holds the search text, or -1.
int next_match(const search_query& query, int i)
{
    line_copy line;
    for (; i <= end; ++i) {
        copy_line(i, query.line_no, line);
        if (std::strstr(line, query.text) != nullptr)
            return i;
    }
    return -1;
}

// Brings line m into view, on the top row unless it lies on the last page; returns its row.
int show_match(int m)
{
    line_count = m + text_rows > end ? last_top_line() : m;
    display_scrn();
    return m - line_count + 2;
}

// Shows the found row in reverse video for a moment the eye can catch.
void flash_row(int row)
{
    for (int col = 1; col <= cols; ++col)
        video_cell(col, row).attr = console::attr_reverse;
    console::delay(flash_ms);
    for (int col = 1; col <= cols; ++col)
        video_cell(col, row).attr = console::attr_normal;
}

// Shows the continue prompt after column x and reads one key; true when the search goes on.
bool go_on(int x)
{
    for (int k = 0; prompt[k] != '\0'; ++k) {
        if (prompt[k] == ' ') {
            video_cell(x + 1 + k, cmd_row).ch = shade;
        } else {
            video_cell(x + 1 + k, cmd_row) = scrn_char{prompt[k], console::attr_reverse};
        }
    }
    console::gotoxy(x + 1 + prompt_cursor, cmd_row);
    int key = console::getch();
    if (key == 0)
        console::getch(); // an extended key is one key: its second code goes with it
    return key != console::key::esc;
}

} // namespace

void key_word()
{
    search_query query{};
    ask(query.text);
    if (query.text[0] != '\0') {
        const int x = console::wherex() + 2;
        query.line_no = leading_number(query.text);
        to_upper(query.text);
        for (int m = next_match(query, line_count); m >= 0; m = next_match(query, m + 1)) {
            flash_row(show_match(m));
            if (!go_on(x))
                break;
        }
    }
    command_line();
}

void get_string(char* inputs, int limit)
{
    for (int i = conlib::read_field(inputs, limit); i <= limit; ++i)
        inputs[i] = '\0';
}

} // namespace info_txt
