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
// A regular file, new or already there (also through a symbolic link, which stays a link), is
// never written in place: the screen goes to a new file beside it under a hidden name of its
// own, which takes the old file's permission bits (a new file gets what creating it gives) and
// is renamed over the target only once every byte, the flush, the sync and the close have
// succeeded. On a failure the new file is removed and the old one is left as it was. Whatever
// else opens for writing (a terminal, a printer, /dev/full, a FIFO with a reader) is a device
// and is written directly. The open never waits, so a FIFO without a reader is a name that
// cannot be saved to, at once. Every failure after the open is a device error, never a success,
// and a file is closed on every path once it was opened. An error message stays on the prompt
// row for a timed pause, so it can be read before the command loop clears it.
#include "conlib/conlib.h"

#include "console/console.h"
#include "console/cp437.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cwchar>

namespace conlib {
namespace {

constexpr int name_width = 24;
constexpr int saved_rows = 24;
constexpr int error_hold_ms = 2000;
constexpr int max_link_hops = 40;    // the kernel's own limit for one path
constexpr int temp_name_tries = 100; // names already taken before giving up
constexpr int temp_suffix_len = 7;   // ".XXXXXX"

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

// Writes the screen to an open descriptor and closes it; false if any byte failed to reach it.
// sync also waits for the bytes to reach the disk, where the file system can sync at all.
bool write_and_close(int fd, bool sync)
{
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        return false;
    }
    bool written = write_screen(file);
    bool flushed = std::fflush(file) == 0;
    bool synced = !sync || !flushed || fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    bool closed = std::fclose(file) == 0;
    return written && flushed && synced && closed;
}

// Holds SIGPIPE back while a device is written: a pipe whose reader goes away is a failed write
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
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) && !sigismember(&before_, SIGPIPE))
            sigtimedwait(&pipe_only_, nullptr, &at_once);
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    sigpipe_held(const sigpipe_held&) = delete;
    sigpipe_held& operator=(const sigpipe_held&) = delete;

private:
    sigset_t pipe_only_, before_;
};

// A device, opened without waiting: its writes block again, then it gets the screen.
Outcome write_device(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        close(fd);
        return Outcome::device_error;
    }
    // A terminal, perhaps the one the program draws on: the bytes land beside curses' picture
    // of it, so the next frame repaints it whole.
    const bool terminal = isatty(fd);
    sigpipe_held hold;
    const bool written = write_and_close(fd, false);
    if (terminal)
        console::terminal_overwritten();
    return written ? Outcome::saved : Outcome::device_error;
}

// The name a file is replaced under: path itself or, where path is a symbolic link, the name it
// points to, link after link (a relative link is read from its link's directory). Nothing need
// be there at the end. False for a loop, a name too long or a path that cannot be read.
bool follow_links(const char* path, char (&resolved)[PATH_MAX])
{
    if (std::strlen(path) >= sizeof resolved)
        return false;
    std::strcpy(resolved, path);
    for (int hops = 0;; ++hops) {
        char target[PATH_MAX];
        ssize_t n = readlink(resolved, target, sizeof target);
        if (n < 0)
            return errno == EINVAL || errno == ENOENT; // not a link, or nothing there yet
        if (hops == max_link_hops || n == static_cast<ssize_t>(sizeof target))
            return false;
        target[n] = '\0';
        size_t dir_len = 0;
        if (target[0] != '/') {
            const char* slash = std::strrchr(resolved, '/');
            dir_len = slash ? static_cast<size_t>(slash - resolved) + 1 : 0;
        }
        if (dir_len + n >= sizeof resolved)
            return false;
        std::memcpy(resolved + dir_len, target, n + 1);
    }
}

// Bits for a temporary name that another run, at the same moment, would not pick.
unsigned long long name_bits()
{
    static unsigned long long counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long x = static_cast<unsigned long long>(now.tv_nsec) ^
                           (static_cast<unsigned long long>(now.tv_sec) << 30) ^
                           (static_cast<unsigned long long>(getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15ull);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull; // splitmix64's finaliser spreads the bits
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Creates a new file beside path (same directory) under a hidden name of its own, ".name.XXXXXX",
// exclusively, so that nothing already there is opened or overwritten. The umask applies to
// mode. Returns the descriptor and the name in temp, or -1.
int create_beside(const char* path, mode_t mode, char (&temp)[PATH_MAX])
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const char* slash = std::strrchr(path, '/');
    size_t dir_len = slash ? static_cast<size_t>(slash - path) + 1 : 0;
    size_t base_len = std::strlen(path + dir_len);
    size_t keep = base_len < NAME_MAX - 1 - temp_suffix_len ? base_len : NAME_MAX - 1 - temp_suffix_len;
    if (base_len == 0 || dir_len + 1 + keep + temp_suffix_len >= sizeof temp)
        return -1;
    std::memcpy(temp, path, dir_len);
    char* name = temp + dir_len;
    *name++ = '.';
    std::memcpy(name, path + dir_len, keep);
    char* suffix = name + keep;
    *suffix++ = '.';
    for (int attempt = 0; attempt < temp_name_tries; ++attempt) {
        unsigned long long bits = name_bits();
        for (int i = 0; i < temp_suffix_len - 1; ++i, bits /= sizeof letters - 1)
            suffix[i] = letters[bits % (sizeof letters - 1)];
        suffix[temp_suffix_len - 1] = '\0';
        int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Saves the screen as the regular file path names: a new file beside it, renamed over it only
// when complete. A file already there passes on its permission bits (old_mode).
Outcome replace_file(const char* path, bool exists, mode_t old_mode)
{
    char target[PATH_MAX], temp[PATH_MAX];
    if (!follow_links(path, target))
        return Outcome::cannot_open;
    int fd = create_beside(target, exists ? 0600 : 0666, temp);
    if (fd < 0)
        return Outcome::cannot_open;
    bool complete = false;
    if (exists && fchmod(fd, old_mode) != 0)
        close(fd);
    else
        complete = write_and_close(fd, true);
    if (complete && std::rename(temp, target) == 0)
        return Outcome::saved;
    unlink(temp);
    return Outcome::device_error;
}

// Opens path for writing without waiting and without creating or cutting anything, to learn
// what it is: nothing yet or a regular file is replaced whole, anything else is a device.
Outcome save_to(const char* path)
{
    int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? replace_file(path, false, 0) : Outcome::cannot_open;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        close(fd);
        return Outcome::cannot_open;
    }
    if (!S_ISREG(st.st_mode))
        return write_device(fd);
    close(fd);
    return replace_file(path, true, st.st_mode & 0777);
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
