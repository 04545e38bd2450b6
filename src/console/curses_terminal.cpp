// The curses backend. curses keeps a copy of what the terminal shows and sends only the cells
// that changed, so present() simply writes all 2000 cells of the page into stdscr and refreshes.
// Keys do not go through curses: keypad mode is off and the bytes of standard input go to the
// key decoder, which knows every terminal's forms and the escape delay.
//
// Waiting is poll(2) on standard input and on a self-pipe that the signal handlers write, with
// the decoder's escape deadline as the timeout, so an idle program sleeps in the kernel. Signal
// handlers only set a flag and write the pipe; the waits act on the flags (redraw after a
// resize, restore and stop on Ctrl-Z, restore and end on SIGINT, SIGTERM, SIGHUP, SIGQUIT). A
// second ending signal while the first is still unhandled means the program is not waiting:
// the handler then restores the terminal modes itself, with async-signal-safe calls only, and
// ends the program.
//
// Attributes: bits 0-2 foreground, bit 3 bright (A_BOLD), bits 4-6 background, bit 7 blink
// (A_BLINK). The PC colour order is not curses' order; the table below maps one to the other.
// A terminal without colours shows backgrounds as reverse video and blue (the browser's title)
// as underline, as a monochrome PC display does.
#include "console/curses_terminal.h"

#include "console/cp437.h"

#include <curses.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <cwchar>
#include <string>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace console {
namespace {

const char small_notice[] = "varnok needs a terminal of at least %dx%d; this one is %dx%d";

// PC colour number -> curses colour.
const short pc_colour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                            COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Shapes of the box-drawing codes 179..218 for the ACS line characters: v vertical, h
// horizontal, l r t b the tees opening left right top bottom, + cross, and the corners as the
// letters look: F upper left, 7 upper right, L lower left, J lower right.
const char box_shape[] = "vrrr77rv7JJJ7Lbtlh+llLFbtlh+bbttLLFF++JF";
static_assert(sizeof box_shape == 218 - 179 + 2, "one shape per box-drawing code");

// State shared with the signal handlers.
volatile sig_atomic_t resize_pending = 0;
volatile sig_atomic_t continue_pending = 0;
volatile sig_atomic_t stop_pending = 0;
volatile sig_atomic_t end_signal = 0;
int wake_pipe[2] = {-1, -1};
struct termios shell_modes;
bool have_shell_modes = false;
char reset_sequence[256]; // what endwin sends, precomputed for the signal handler
size_t reset_length = 0;
curses_terminal* active_terminal = nullptr;

const int caught_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};

bool is_ending_signal(int sig) { return sig == SIGINT || sig == SIGTERM || sig == SIGHUP || sig == SIGQUIT; }

// Restores the terminal modes and attributes without curses, from inside a signal handler.
void restore_from_handler()
{
    if (reset_length > 0)
        (void)!write(STDOUT_FILENO, reset_sequence, reset_length);
    if (have_shell_modes)
        tcsetattr(STDIN_FILENO, TCSANOW, &shell_modes);
}

[[noreturn]] void die_by(int sig)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
}

extern "C" void on_signal(int sig)
{
    int saved_errno = errno;
    if (is_ending_signal(sig)) {
        if (end_signal != 0) {
            restore_from_handler();
            die_by(sig);
        }
        end_signal = sig;
    } else if (sig == SIGTSTP) {
        stop_pending = 1;
    } else if (sig == SIGCONT) {
        continue_pending = 1; // after a stop the program did not ask for (SIGSTOP)
    } else {
        resize_pending = 1;
    }
    if (wake_pipe[1] >= 0)
        (void)!write(wake_pipe[1], "", 1);
    errno = saved_errno;
}

void install_handler(int sig)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    for (int other : caught_signals)
        sigaddset(&action.sa_mask, other);
    sigaction(sig, &action, nullptr);
}

void install_handlers()
{
    for (int sig : caught_signals)
        install_handler(sig);
}

void remove_handlers()
{
    for (int sig : caught_signals)
        std::signal(sig, SIG_DFL);
}

void open_wake_pipe()
{
    if (pipe(wake_pipe) != 0)
        throw terminal_error("cannot create a pipe");
    for (int fd : wake_pipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

void close_wake_pipe()
{
    for (int& fd : wake_pipe) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

void drain_wake_pipe()
{
    char buf[64];
    while (read(wake_pipe[0], buf, sizeof buf) > 0) {
    }
}

// True when the terminal description has the string capability.
bool has_capability(const char* name)
{
    char* cap = tigetstr(name);
    return cap != nullptr && cap != reinterpret_cast<char*>(-1);
}

// Appends a terminfo string without its padding marks ($<5>), which only tputs understands.
void append_capability(const char* name)
{
    if (!has_capability(name))
        return;
    for (const char* p = tigetstr(name); *p && reset_length + 1 < sizeof reset_sequence; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* close = std::strchr(p, '>');
            if (close) {
                p = close;
                continue;
            }
        }
        reset_sequence[reset_length++] = *p;
    }
}

void prepare_reset_sequence()
{
    reset_length = 0;
    append_capability("sgr0");
    append_capability("cnorm");
    append_capability("rmcup");
}

long long now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool locale_is_utf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The ACS line or symbol character for a code, or 0 where ACS has none.
chtype acs_glyph(unsigned char code)
{
    if (code >= 179 && code <= 218) {
        switch (box_shape[code - 179]) {
        case 'v': return ACS_VLINE;
        case 'h': return ACS_HLINE;
        case 'l': return ACS_LTEE;
        case 'r': return ACS_RTEE;
        case 't': return ACS_TTEE;
        case 'b': return ACS_BTEE;
        case '+': return ACS_PLUS;
        case 'F': return ACS_ULCORNER;
        case '7': return ACS_URCORNER;
        case 'L': return ACS_LLCORNER;
        case 'J': return ACS_LRCORNER;
        default: return 0;
        }
    }
    switch (code) {
    case 4: return ACS_DIAMOND;
    case 24: return ACS_UARROW;
    case 25: return ACS_DARROW;
    case 26: return ACS_RARROW;
    case 27: return ACS_LARROW;
    case 156: return ACS_STERLING;
    case 176: case 177: case 178: return ACS_CKBOARD;
    case 219: return ACS_BLOCK;
    case 227: return ACS_PI;
    case 241: return ACS_PLMINUS;
    case 242: return ACS_GEQUAL;
    case 243: return ACS_LEQUAL;
    case 248: return ACS_DEGREE;
    case 249: case 250: return ACS_BULLET;
    default: return 0;
    }
}

// Colour pair of a PC foreground and background: pair 0 is the terminal's own colours, so the
// 64 combinations take pairs 1..64.
short pair_of(int fg, int bg) { return static_cast<short>(1 + fg + 8 * bg); }

void restore_active_and_abort()
{
    if (active_terminal)
        active_terminal->restore();
    std::abort();
}

} // namespace

curses_terminal::curses_terminal() : utf8_(locale_is_utf8()), decoder_(utf8_)
{
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw terminal_error("standard input and output must be a terminal");
    have_shell_modes = tcgetattr(STDIN_FILENO, &shell_modes) == 0;
    open_wake_pipe();
    // Our handlers go in before curses starts, so that curses installs none of its own.
    install_handlers();
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr || !has_capability("cup")) {
        if (screen_ != nullptr) {
            endwin();
            delscreen(screen_);
            screen_ = nullptr;
        }
        remove_handlers();
        close_wake_pipe();
        const char* term = std::getenv("TERM");
        throw terminal_error(std::string("cannot use terminal type '") + (term ? term : "") +
                             "' (check TERM)");
    }
    set_term(screen_);
    active_ = true;
    active_terminal = this;
    std::set_terminate(restore_active_and_abort);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    leaveok(stdscr, FALSE);
    typeahead(-1); // finish every refresh even with keys waiting, so a bell follows its output
    scrollok(stdscr, FALSE);
    curs_set(1);
    set_up_colours();
    prepare_reset_sequence();
    redraw();
}

curses_terminal::~curses_terminal() { restore(); }

void curses_terminal::restore()
{
    if (!active_)
        return;
    active_ = false;
    active_terminal = nullptr;
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    reset_length = 0;
    remove_handlers();
    close_wake_pipe();
}

void curses_terminal::set_up_colours()
{
    colours_ = false;
    if (!has_colors() || start_color() != OK || COLORS < 8 || COLOR_PAIRS < 64)
        return;
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 8; ++fg)
            if (pair_of(fg, bg) < COLOR_PAIRS)
                init_pair(pair_of(fg, bg), pc_colour[fg], pc_colour[bg]);
    colours_ = true;
}

void curses_terminal::present(const screen_type& page, int col, int row)
{
    std::memcpy(page_, page, sizeof page_);
    cursor_col_ = col < 1 ? 1 : (col > screen_cols ? screen_cols : col);
    cursor_row_ = row < 1 ? 1 : (row > screen_rows ? screen_rows : row);
    handle_signals();
    redraw();
}

int curses_terminal::read_key()
{
    for (;;) {
        handle_signals();
        if (decoder_.has_key())
            return decoder_.pop_key();
        long long deadline = decoder_.deadline();
        long long timeout = deadline < 0 ? -1 : deadline - now_ms();
        wait_for_input(deadline >= 0 && timeout < 0 ? 0 : timeout);
    }
}

bool curses_terminal::key_waiting()
{
    handle_signals();
    if (!decoder_.has_key())
        wait_for_input(0);
    handle_signals();
    return decoder_.has_key();
}

void curses_terminal::bell()
{
    handle_signals();
    wrefresh(stdscr);
    beep(); // curses flushes after the BEL, so bells and output stay in order
}

void curses_terminal::sleep_ms(int ms)
{
    long long until = now_ms() + ms;
    for (;;) {
        handle_signals();
        long long left = until - now_ms();
        if (left <= 0)
            return;
        // Keys typed meanwhile are decoded and kept for the program's next read.
        wait_for_input(left);
    }
}

// Waits up to timeout_ms (-1: no limit) for bytes or a signal, then tells the decoder the time.
void curses_terminal::wait_for_input(long long timeout_ms)
{
    struct pollfd fds[2] = {{wake_pipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    // With the key queue full the bytes stay in the kernel until the program reads keys.
    nfds_t count = decoder_.room() > 1 ? 2 : 1;
    int timeout = timeout_ms > 60000 ? 60000 : static_cast<int>(timeout_ms);
    if (poll(fds, count, timeout) > 0) {
        if (fds[0].revents)
            drain_wake_pipe();
        if (count > 1 && fds[1].revents)
            read_input();
    }
    decoder_.advance(now_ms());
}

void curses_terminal::read_input()
{
    unsigned char bytes[256];
    int room = decoder_.room() - 1; // one key may be left over from the bytes read before
    ssize_t n = read(STDIN_FILENO, bytes, room < static_cast<int>(sizeof bytes) ? room : sizeof bytes);
    if (n > 0) {
        decoder_.feed(bytes, static_cast<int>(n), now_ms());
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        end_signal = SIGHUP; // the terminal has gone away
    }
}

void curses_terminal::handle_signals()
{
    if (!active_)
        return;
    if (end_signal != 0)
        end_by_signal(end_signal);
    if (stop_pending) {
        stop_pending = 0;
        suspend();
    }
    if (continue_pending) {
        continue_pending = 0;
        reset_prog_mode(); // the shell may have changed the modes while the program was stopped
        resize_pending = 1;
    }
    if (resize_pending) {
        resize_pending = 0;
        resize();
    }
}

void curses_terminal::end_by_signal(int sig)
{
    restore();
    die_by(sig);
}

// Ctrl-Z: the terminal goes back to the shell while the program is stopped.
void curses_terminal::suspend()
{
    endwin();
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    // Continued: take the terminal again and draw everything anew, at the size it has now.
    install_handler(SIGTSTP);
    resize_pending = continue_pending = 0;
    resize();
}

void curses_terminal::resize()
{
    struct winsize size;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    // The terminal may have moved or dropped what it showed: repaint every cell.
    clearok(curscr, TRUE);
    werase(stdscr);
    redraw();
}

bool curses_terminal::page_fits() const { return LINES >= screen_rows && COLS >= screen_cols; }

void curses_terminal::redraw()
{
    if (page_fits())
        draw_page();
    else
        draw_notice();
    wrefresh(stdscr);
}

void curses_terminal::draw_page()
{
    for (int row = 0; row < screen_rows; ++row)
        for (int col = 0; col < screen_cols; ++col)
            draw_cell(row, col, page_[row][col]);
    wmove(stdscr, cursor_row_ - 1, cursor_col_ - 1);
}

void curses_terminal::draw_notice()
{
    char text[100];
    std::snprintf(text, sizeof text, small_notice, screen_cols, screen_rows, COLS, LINES);
    werase(stdscr);
    // Word-wrapped, so that even a very narrow terminal shows the whole notice.
    int row = 0, col = 0;
    for (const char* word = text; *word && row < LINES;) {
        int length = static_cast<int>(std::strcspn(word, " "));
        if (col > 0 && col + 1 + length > COLS) {
            ++row;
            col = 0;
        } else if (col > 0) {
            ++col;
        }
        if (row < LINES)
            mvwaddnstr(stdscr, row, col, word, std::min(length, COLS - col));
        col += length;
        word += length;
        word += std::strspn(word, " ");
    }
}

void curses_terminal::draw_cell(int row, int col, scrn_char cell)
{
    unsigned char code = static_cast<unsigned char>(cell.ch);
    int fg = cell.attr & 7, bg = (cell.attr >> 4) & 7;
    attr_t attrs = (cell.attr & 0x08 ? A_BOLD : 0) | (cell.attr & 0x80 ? A_BLINK : 0);
    short pair = 0;
    if (colours_) {
        pair = pair_of(fg, bg);
        if (pair >= COLOR_PAIRS) { // only 63 pairs: the one missing is grey on grey, all blank
            pair = pair_of(0, bg);
            code = ' ';
        }
    } else if (bg != 0) {
        attrs |= A_REVERSE;
    } else if (fg == 1) {
        attrs |= A_UNDERLINE;
    }
    wchar_t text[2] = {static_cast<wchar_t>(cp437::to_unicode(code)), L'\0'};
    if (utf8_ && wcwidth(text[0]) == 1) {
        cchar_t wide;
        setcchar(&wide, text, attrs, pair, nullptr);
        mvwadd_wch(stdscr, row, col, &wide);
    } else {
        chtype glyph = acs_glyph(code);
        if (glyph == 0)
            glyph = static_cast<unsigned char>(cp437::ascii_fallback(code));
        mvwaddch(stdscr, row, col, glyph | attrs | COLOR_PAIR(pair));
    }
}

} // namespace console
