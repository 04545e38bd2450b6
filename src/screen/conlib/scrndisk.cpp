// Screen-to-file export. The user names a file on the cursor's row (the prompt row); rows 1 to 24
// of the screen are then read back from the page cell by cell, the way the BIOS reads the
// character at the cursor, and written as 24 lines of 80 characters, each ended by carriage
// return and line feed: 1968 bytes, characters only, no attributes. Row 25, the command line, is
// not saved. The export keeps no copy of the screen and knows nothing of what drew it.
//
// The name is the typed field without its padding blanks, used as a path relative to the working
// directory exactly as typed; nothing in it is run or expanded. The field holds code page 437
// codes, as the screen shows them, and the path is the same characters in the locale's encoding
// (an e acute is two bytes in a UTF-8 locale). A character the locale cannot encode is refused
// with the bell as it is typed, so the file always gets the name the screen shows.
//
// The file is written whole or not at all (fileio/whole_file.h): a failed save leaves a file
// already there as it was, and a device is written directly; a FIFO without a reader is a name
// that cannot be saved to, at once. Every failure after the open is a device error, never a
// success. An error message stays on the prompt row for a timed pause, so it can be read before
// the command loop clears it.
#include "conlib/conlib.h"

#include "console/console.h"
#include "console/cp437.h"
#include "fileio/whole_file.h"

#include <pthread.h>
#include <signal.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace conlib {
namespace {

constexpr int name_width = 24;
constexpr int saved_rows = 24;
constexpr int error_hold_ms = 2000;

// The name in the locale's encoding: each character, then the return to the initial shift
// state and the NUL, at most MB_LEN_MAX bytes each.
constexpr int path_size = (name_width + 1) * MB_LEN_MAX;

const char save_prompt[] = "SAVE TO <DR:FILENAME.EXT>: ";

enum class Outcome { saved, cannot_open, device_error };

// The character a field code stands for: ASCII as itself, 128 to 255 as the glyph the screen
// shows for the code.
wchar_t character_of(unsigned char code)
{
    return static_cast<wchar_t>(code < 0x80 ? code : console::cp437::to_unicode(code));
}

// The name field's filter: a code goes in only if the locale can encode its character.
bool locale_can_encode(unsigned char code)
{
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, character_of(code), &state) != static_cast<size_t>(-1);
}

// The typed name without the blanks that pad the field (blanks inside it stay), in the locale's
// encoding; false if a character cannot be encoded.
bool encode_name(const char* field, char* path)
{
    int end = name_width;
    while (end > 0 && field[end - 1] == ' ')
        --end;
    std::mbstate_t state{};
    char* out = path;
    for (int i = 0; i < end; ++i) {
        size_t n = std::wcrtomb(out, character_of(static_cast<unsigned char>(field[i])), &state);
        if (n == static_cast<size_t>(-1))
            return false;
        out += n;
    }
    return std::wcrtomb(out, L'\0', &state) != static_cast<size_t>(-1);
}

// Rings for the message just written on the prompt row and holds it there long enough to read.
void ring_and_hold()
{
    beep();
    console::delay(error_hold_ms);
}

// Writes rows 1 to 24 of the screen to the file as it reads them back; false if a byte failed.
bool write_screen(std::FILE* file, const void*)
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

// Holds SIGPIPE back while the screen is written: a pipe whose reader goes away is a failed write
// that the save reports, not the end of the program. The signal such a write raises is taken
// back before the hold ends.
class sigpipe_held {
public:
    sigpipe_held()
    {
        sigemptyset(&pipe_only_);
        sigaddset(&pipe_only_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_only_, &before_);
    }
    ~sigpipe_held()
    {
        sigset_t pending;
        const timespec at_once{0, 0};
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) &&
            !sigismember(&before_, SIGPIPE))
            sigtimedwait(&pipe_only_, nullptr, &at_once);
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    sigpipe_held(const sigpipe_held&) = delete;
    sigpipe_held& operator=(const sigpipe_held&) = delete;

private:
    sigset_t pipe_only_, before_;
};

// Saves the screen under path. A pipe whose reader goes away is a failed write, not the end of
// the program; a terminal written to, perhaps the one the program draws on, has the screen's
// bytes beside curses' picture of it, so the next frame repaints it whole.
Outcome save_to(const char* path)
{
    const sigpipe_held hold;
    const fileio::outcome written = fileio::write_whole(path, write_screen, nullptr);
    if (written.terminal)
        console::terminal_overwritten();
    switch (written.failed) {
    case fileio::stage::none: return Outcome::saved;
    case fileio::stage::open:
    case fileio::stage::follow_link:
    case fileio::stage::create_beside: return Outcome::cannot_open;
    case fileio::stage::write:
    case fileio::stage::replace: break;
    }
    return Outcome::device_error;
}

} // namespace

void save_scrn_to_disk()
{
    int prompt_row = console::wherey();
    console::gotoxy(1, prompt_row);
    console::clreol();
    console::printf("%s", save_prompt);

    char field[name_width + 1];
    get_kybrd(field, name_width, locale_can_encode);
    if (field[0] == ' ')
        return; // Enter, Esc or a leading blank: no name, nothing to say

    console::gotoxy(1, prompt_row);
    console::clreol();

    char path[path_size];
    Outcome outcome = encode_name(field, path) ? save_to(path) : Outcome::cannot_open;
    if (outcome == Outcome::cannot_open) {
        console::gotoxy(1, prompt_row);
        console::printf("!! CANNOT SAVE TO: %s !!", field); // the whole field, padding and all
        ring_and_hold();
    } else if (outcome == Outcome::device_error) {
        console::gotoxy(1, prompt_row);
        console::printf("!! FILE/DEVICE ERROR !! ");
        ring_and_hold();
    }
}

} // namespace conlib
