// The text console: one page of cells with a cursor and a current attribute, and the DOS-style
// operations over it. Output never touches the terminal directly; the page is handed to the
// terminal before every wait (a key read, a pause), and only when it (or the cursor) differs from
// what was handed over last.
#include "console/console.h"

#include "console/braille.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace console {
namespace {

terminal* the_terminal = nullptr;
screen_type the_page;
screen_type shown_page; // what the terminal shows now
int shown_col = 0, shown_row = 0;
bool shown_valid = false;
int cursor_col = 1, cursor_row = 1;
unsigned char attribute = attr_normal;
int pending_scan = -1; // second code of an extended key, not yet read

// Scrolls the page up one row, as a PC console does past its last cell.
void scroll_up()
{
    std::memmove(&the_page[0][0], &the_page[1][0], sizeof(scrn_char) * screen_cols * (screen_rows - 1));
    for (auto& cell : the_page[screen_rows - 1])
        cell = scrn_char{' ', attribute};
}

void new_line()
{
    if (++cursor_row > screen_rows) {
        cursor_row = screen_rows;
        scroll_up();
    }
}

// Advances the cursor after a cell has been written; past column 80 output goes on in column 1
// of the next row.
void advance()
{
    if (++cursor_col > screen_cols) {
        cursor_col = 1;
        new_line();
    }
}

void backspace()
{
    if (cursor_col > 1)
        --cursor_col;
}

// The terminal sounds it after the frame of the next wait, so a bell never costs a frame.
void ring()
{
    if (the_terminal)
        the_terminal->bell();
}

} // namespace

void terminal_overwritten()
{
    if (the_terminal)
        the_terminal->overwritten();
}

namespace {

// Writes one character of either output path; keep_attr selects plain output.
void put_char(int c, bool keep_attr)
{
    switch (c) {
    case 7: ring(); return;
    case '\b': backspace(); return;
    case '\r': cursor_col = 1; return;
    case '\n':
        if (keep_attr)
            cursor_col = 1; // plain output is text-mode standard output: a line end
        new_line();
        return;
    default: break;
    }
    scrn_char& cell = the_page[cursor_row - 1][cursor_col - 1];
    cell.ch = static_cast<char>(c);
    if (!keep_attr)
        cell.attr = attribute;
    advance();
}

int write_formatted(bool keep_attr, const char* format, va_list args)
{
    char text[512];
    int n = std::vsnprintf(text, sizeof text, format, args);
    for (const char* p = text; *p; ++p)
        put_char(static_cast<unsigned char>(*p), keep_attr);
    return n;
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

} // namespace

void set_terminal(terminal* backend)
{
    the_terminal = backend;
    shown_valid = false;
}

screen_type& page() { return the_page; }

void reset()
{
    attribute = attr_normal;
    clrscr();
    pending_scan = -1;
    shown_valid = false;
    braille::clear();
}

void present()
{
    if (!the_terminal)
        return;
    if (shown_valid && shown_col == cursor_col && shown_row == cursor_row &&
        std::memcmp(shown_page, the_page, sizeof the_page) == 0)
        return;
    std::memcpy(shown_page, the_page, sizeof the_page);
    shown_col = cursor_col;
    shown_row = cursor_row;
    shown_valid = true;
    the_terminal->present(the_page, cursor_col, cursor_row);
}

void clrscr()
{
    for (auto& row : the_page)
        for (auto& cell : row)
            cell = scrn_char{' ', attribute};
    cursor_col = cursor_row = 1;
}

void clreol()
{
    for (int col = cursor_col; col <= screen_cols; ++col)
        the_page[cursor_row - 1][col - 1] = scrn_char{' ', attribute};
}

void gotoxy(int col, int row)
{
    cursor_col = clamp(col, 1, screen_cols);
    cursor_row = clamp(row, 1, screen_rows);
}

int wherex() { return cursor_col; }
int wherey() { return cursor_row; }

void textattr(int attr) { attribute = static_cast<unsigned char>(attr); }

// The output area is always the whole screen; other windows are not needed.
void window(int, int, int, int) {}

int cprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = write_formatted(false, format, args);
    va_end(args);
    return n;
}

int printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = write_formatted(true, format, args);
    va_end(args);
    return n;
}

void putc(int c) { put_char(c & 0xff, true); }

int getch()
{
    if (pending_scan >= 0) {
        int code = pending_scan;
        pending_scan = -1;
        return code;
    }
    present();
    int key = the_terminal->read_key();
    if (is_extended(key)) {
        pending_scan = scan_code_of(key);
        return 0;
    }
    return key & 0xff;
}

// The echo shows every code as its glyph: a control code typed at a prompt must not move the
// cursor, ring or scroll the page (a line feed on row 25 would scroll the whole screen away).
int getche()
{
    int key = getch();
    if (key != 0) {
        scrn_char& cell = the_page[cursor_row - 1][cursor_col - 1];
        cell = scrn_char{static_cast<char>(key), attribute};
        advance();
    }
    return key;
}

// A look, not a wait: it shows nothing.
int kbhit()
{
    if (pending_scan >= 0)
        return 1;
    return the_terminal->key_waiting() ? 1 : 0;
}

void drop_key()
{
    if (pending_scan >= 0)
        pending_scan = -1;
    else
        the_terminal->read_key();
}

void gettext(int left, int top, int right, int bottom, void* dest)
{
    auto* out = static_cast<scrn_char*>(dest);
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            *out++ = the_page[row - 1][col - 1];
}

void puttext(int left, int top, int right, int bottom, const void* source)
{
    const auto* in = static_cast<const scrn_char*>(source);
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            the_page[row - 1][col - 1] = *in++;
}

void delay(int ms)
{
    present();
    the_terminal->sleep_ms(ms);
}

// The page is colour text mode 3, display page 0.
video_state bios_video_mode() { return video_state{3, 0}; }

scrn_char bios_read_char(int) { return the_page[cursor_row - 1][cursor_col - 1]; }

} // namespace console
