// The browser's entry and key loop, and its title line. The browser takes the whole screen:
// it clears it, draws the title, its command line and the first page, pages on extended keys
// until Esc and clears the screen again. The main screen comes back only because the caller
// stashed it; every entry rebuilds the index and starts at line 0.
#include "info_txt/info_txt.h"

#include "conlib/conlib.h"
#include "console/console.h"
#include "console/cp437.h"
#include "info_txt/help_text.h"

#include <cstring>

namespace info_txt {
namespace {

constexpr int title_row = 1;
using console::cp437::shade;

} // namespace

int info_txt() { return browse(&text[0][0]); }

int browse(const char* text_start)
{
    buf_ptr = text_start;
    screen_ptr = screen_addr();
    console::clrscr();
    conlib::beep();
    title_line();
    command_line(); // rings again: opening the browser sounds two bells
    build_line_index();
    line_count = 0;
    display_scrn();
    for (int key; (key = console::getch()) != console::key::esc;) {
        if (key == 0)
            cmd_key();
        else
            conlib::beep();
    }
    console::clrscr();
    return 0;
}

void title_line()
{
    for (int col = 1; col <= console::screen_cols; ++col)
        video_cell(col, title_row).ch = shade;
    int x = 39 - static_cast<int>(std::strlen(title) / 2);
    for (int k = 0; k < console::screen_cols && title[k] != '\0'; ++k)
        video_cell(x + k + 1, title_row) = scrn_char{title[k], console::attr_title};
}

} // namespace info_txt
