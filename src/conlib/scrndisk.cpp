// Screen-to-file export. The user names a file on the cursor's row (the prompt row); rows 1 to 24
// of the screen are then read back from the page cell by cell, the way the BIOS reads the
// character at the cursor, and written as 24 lines of 80 characters, each ended by carriage
// return and line feed: 1968 bytes, characters only, no attributes. Row 25, the command line, is
// not saved. The export keeps no copy of the screen and knows nothing of what drew it.
//
// The name is the typed field without its padding blanks, used as a path relative to the working
// directory exactly as typed; nothing in it is run or expanded. The stream is buffered, so a
// full disk usually shows only when the bytes are flushed: every failure after the open (a byte,
// the flush, the close) is a device error, never a success, and the file is closed on every path
// once it was opened; what reached the file before the failure stays in it. An error message
// stays on the prompt row for a timed pause, so it can be read before the command loop clears it.
#include "conlib/conlib.h"

#include "console/console.h"

#include <cstdio>

namespace conlib {
namespace {

constexpr int name_width = 24;
constexpr int saved_rows = 24;
constexpr int error_hold_ms = 2000;

const char save_prompt[] = "SAVE TO <DR:FILENAME.EXT>: ";

// Copies the typed name without the blanks that pad the field; blanks inside it stay.
void trim_padding(const char* field, char* path)
{
    int end = name_width;
    while (end > 0 && field[end - 1] == ' ')
        --end;
    for (int i = 0; i < end; ++i)
        path[i] = field[i];
    path[end] = '\0';
}

// Rings for the message just written on the prompt row and holds it there long enough to read.
void ring_and_hold()
{
    beep();
    console::delay(error_hold_ms);
}

// Writes rows 1 to 24 of the screen to the file as it reads them back; false if a byte failed.
bool write_screen(std::FILE* file)
{
    for (int row = 1; row <= saved_rows; ++row) {
        for (int col = 1; col <= console::screen_cols; ++col) {
            console::gotoxy(col, row);
            if (std::fputc(static_cast<unsigned char>(console::bios_read_char(0).ch), file) == EOF)
                return false;
        }
        if (std::fputc('\r', file) == EOF || std::fputc('\n', file) == EOF)
            return false;
    }
    return true;
}

// Writes the screen and closes the file; false if any byte failed to reach it.
bool write_and_close(std::FILE* file)
{
    bool written = write_screen(file);
    bool flushed = std::fflush(file) == 0;
    bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

} // namespace

void save_scrn_to_disk()
{
    int prompt_row = console::wherey();
    console::gotoxy(1, prompt_row);
    console::clreol();
    console::printf("%s", save_prompt);

    char field[name_width + 1];
    get_kybrd(field, name_width);
    if (field[0] == ' ')
        return; // Enter, Esc or a leading blank: no name, nothing to say

    console::gotoxy(1, prompt_row);
    console::clreol();

    char path[name_width + 1];
    trim_padding(field, path);
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        console::gotoxy(1, prompt_row);
        console::printf("!! CANNOT SAVE TO: %s !!", field); // the whole field, padding and all
        ring_and_hold();
        return;
    }
    if (!write_and_close(file)) {
        console::gotoxy(1, prompt_row);
        console::printf("!! FILE/DEVICE ERROR !! ");
        ring_and_hold();
    }
}

} // namespace conlib
