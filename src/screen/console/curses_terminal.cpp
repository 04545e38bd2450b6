// The curses session: takes the terminal over, shows the page through curses and hands the
// terminal's bytes to the key decoder.
//
// A page presented goes out only when the program waits (a key read, a pause), followed by the
// bells rung since the frame before, so what the program writes and rewrites between waits costs
// nothing. curses keeps a copy of what the terminal shows and sends only the cells that changed:
// a frame writes all 2000 cells into stdscr and refreshes, and a page that ends as it began
// sends nothing. How each cell looks is decided by cell_style.h; this file only turns that into
// curses calls.
//
// Keys do not go through curses: keypad mode is off and the bytes of standard input go to the key
// decoder, which matches the terminal's own key strings (terminfo.h), then every terminal's
// common forms, and keeps the escape delay. Waiting is the input pump's (input_pump.h): poll(2)
// on standard input and on the wake pipe of the signal handlers, so an idle program sleeps in
// the kernel. The waits act on what the handlers noted (terminal_signals.h): redraw after a
// resize, give the terminal back and stop on Ctrl-Z, give it back and end on an ending signal.
#include "console/curses_terminal.h"

#include "console/braille.h"
#include "console/cell_style.h"
#include "console/terminal_signals.h"
#include "console/terminfo.h"
#include "fileio/signals.h"

#include <curses.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <string>

#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace console {
namespace {

namespace signals = terminal_signals;

const char small_notice[] = "varnok needs a terminal of at least %dx%d; this one is %dx%d";

curses_terminal* active_terminal = nullptr;

// What endwin sends, for a signal handler that cannot call curses.
void prepare_handler_reset()
{
    char bytes[256];
    signals::prepare_reset(bytes, terminfo::reset_bytes(bytes, sizeof bytes));
}

bool locale_is_utf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

chtype acs_char(line_glyph glyph)
{
    switch (glyph) {
    case line_glyph::vline: return ACS_VLINE;
    case line_glyph::hline: return ACS_HLINE;
    case line_glyph::ltee: return ACS_LTEE;
    case line_glyph::rtee: return ACS_RTEE;
    case line_glyph::ttee: return ACS_TTEE;
    case line_glyph::btee: return ACS_BTEE;
    case line_glyph::plus: return ACS_PLUS;
    case line_glyph::ulcorner: return ACS_ULCORNER;
    case line_glyph::urcorner: return ACS_URCORNER;
    case line_glyph::llcorner: return ACS_LLCORNER;
    case line_glyph::lrcorner: return ACS_LRCORNER;
    case line_glyph::diamond: return ACS_DIAMOND;
    case line_glyph::uarrow: return ACS_UARROW;
    case line_glyph::darrow: return ACS_DARROW;
    case line_glyph::rarrow: return ACS_RARROW;
    case line_glyph::larrow: return ACS_LARROW;
    case line_glyph::sterling: return ACS_STERLING;
    case line_glyph::ckboard: return ACS_CKBOARD;
    case line_glyph::block: return ACS_BLOCK;
    case line_glyph::pi: return ACS_PI;
    case line_glyph::plminus: return ACS_PLMINUS;
    case line_glyph::gequal: return ACS_GEQUAL;
    case line_glyph::lequal: return ACS_LEQUAL;
    case line_glyph::degree: return ACS_DEGREE;
    case line_glyph::bullet: return ACS_BULLET;
    case line_glyph::none: break;
    }
    return ' ';
}

attr_t video_attrs(const cell_style& style)
{
    return (style.bold ? A_BOLD : 0) | (style.blink ? A_BLINK : 0) | (style.reverse ? A_REVERSE : 0) |
           (style.underline ? A_UNDERLINE : 0);
}

void restore_active_and_abort()
{
    if (active_terminal)
        active_terminal->restore();
    std::abort();
}

} // namespace

curses_terminal::curses_terminal()
    : utf8_(locale_is_utf8()), decoder_(utf8_), input_(STDIN_FILENO, -1), pump_(decoder_, input_)
{
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw terminal_error("standard input and output must be a terminal");
    // Our handlers go in before curses starts, so that curses installs none of its own.
    if (!signals::install())
        throw terminal_error("cannot create a pipe");
    input_ = terminal_input(STDIN_FILENO, signals::wake_fd());
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr || !terminfo::has("cup")) {
        if (screen_ != nullptr) {
            endwin();
            delscreen(screen_);
            screen_ = nullptr;
        }
        signals::remove();
        const char* term = std::getenv("TERM");
        throw terminal_error(std::string("cannot use terminal type '") + (term ? term : "") +
                             "' (check TERM)");
    }
    set_term(screen_);
    decoder_ = key_decoder(utf8_, terminfo::key_strings());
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
    stop_flow_control();
    set_up_colours();
    prepare_handler_reset();
    redraw();
}

curses_terminal::~curses_terminal()
{
    if (active_)
        show(); // the last page, such as the cleared screen the program ends with
    restore();
}

void curses_terminal::restore()
{
    if (!active_)
        return;
    active_ = false;
    active_terminal = nullptr;
    signals::background_restore anywhere;
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    signals::remove();
}

// Ctrl-S and Ctrl-Q are keys like any other while the program runs: with output flow control
// on, Ctrl-S would stop the program in its next write until Ctrl-Q. curses keeps the modes for
// its own resets once they are set.
void curses_terminal::stop_flow_control()
{
    struct termios modes;
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    }
    def_prog_mode();
}

void curses_terminal::set_up_colours()
{
    display_.colour_pairs = 0;
    display_.utf8 = utf8_;
    if (!has_colors() || start_color() != OK || COLORS < 8 || COLOR_PAIRS < colour_pairs_used)
        return;
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 8; ++fg)
            if (colour_pair_of(fg, bg) < COLOR_PAIRS)
                init_pair(static_cast<short>(colour_pair_of(fg, bg)),
                          static_cast<short>(ansi_colour(fg)), static_cast<short>(ansi_colour(bg)));
    display_.colour_pairs = COLOR_PAIRS;
}

void curses_terminal::present(const screen_type& page, int col, int row)
{
    std::memcpy(page_, page, sizeof page_);
    cursor_col_ = col < 1 ? 1 : (col > screen_cols ? screen_cols : col);
    cursor_row_ = row < 1 ? 1 : (row > screen_rows ? screen_rows : row);
    frame_pending_ = true;
}

// curses' picture of the screen no longer holds: forget it, and send every cell next time.
void curses_terminal::overwritten()
{
    clearok(curscr, TRUE);
    frame_pending_ = true;
}

// The program waits: the last page it presented goes out, then the bells rung since the frame
// before, in order.
void curses_terminal::show()
{
    if (frame_pending_)
        redraw();
    for (; bells_pending_ > 0; --bells_pending_)
        beep(); // curses flushes after each BEL
}

int curses_terminal::read_key()
{
    for (;;) {
        handle_signals();
        ring_for_refused();
        show();
        if (decoder_.has_key())
            return decoder_.pop_key();
        wait_for_input(-1);
    }
}

bool curses_terminal::key_waiting()
{
    handle_signals();
    if (!decoder_.has_key())
        wait_for_input(0);
    handle_signals();
    ring_for_refused();
    return decoder_.has_key();
}

// Characters the program cannot take never reach it: each rings once, in its place among the
// keys.
void curses_terminal::ring_for_refused()
{
    while (decoder_.has_key() && decoder_.peek_key() == key_decoder::refused) {
        decoder_.pop_key();
        bell();
    }
}

void curses_terminal::bell() { ++bells_pending_; }

void curses_terminal::sleep_ms(int ms)
{
    handle_signals();
    show();
    long long until = input_.now_ms() + ms;
    for (;;) {
        // A pause holds a message for the user to read: after a stop, the screen that comes back
        // holds it for the whole pause again, not only for what was left when it stopped.
        if (handle_signals())
            until = input_.now_ms() + ms;
        long long left = until - input_.now_ms();
        if (left <= 0)
            return;
        // Keys typed meanwhile are decoded and kept for the program's next read.
        wait_for_input(left);
    }
}

// Waits up to timeout_ms (-1: no limit) for bytes, a signal or the escape deadline.
void curses_terminal::wait_for_input(long long timeout_ms)
{
    if (!pump_.pump(timeout_ms))
        signals::note_ending(SIGHUP); // the terminal has gone away
}

bool curses_terminal::handle_signals()
{
    if (!active_)
        return false;
    if (int sig = signals::ending_signal()) {
        restore();
        fileio::end_by_signal(sig);
    }
    bool stopped = signals::take_stop();
    if (stopped)
        suspend();
    if (signals::take_continue()) {
        reset_prog_mode(); // the shell may have changed the modes while the program was stopped
        resize();
        stopped = true;
    } else if (signals::take_resize()) {
        resize();
    }
    return stopped;
}

// Ctrl-Z: the terminal goes back to the shell while the program is stopped.
void curses_terminal::suspend()
{
    {
        signals::background_restore anywhere;
        endwin();
    }
    signals::stop_self();
    // Continued: take the terminal again and draw everything anew, at the size it has now.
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
    frame_pending_ = false;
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
    using kind = cell_style::glyph_kind;
    cell_style style = style_of(cell, display_);
    if (char32_t dots = braille::glyph_at(col + 1, row + 1, cell); dots && display_.utf8) {
        style.kind = kind::unicode; // a chart's dots over their stand-in character
        style.unicode = dots;
    }
    wchar_t text[2] = {static_cast<wchar_t>(style.unicode), L'\0'};
    if (style.kind == kind::unicode && wcwidth(text[0]) != 1) // a glyph this locale cannot show
        style = style_of(cell, display_traits{display_.colour_pairs, false});
    attr_t attrs = video_attrs(style);
    if (style.kind == kind::unicode) {
        cchar_t wide;
        setcchar(&wide, text, attrs, static_cast<short>(style.pair), nullptr);
        mvwadd_wch(stdscr, row, col, &wide);
    } else {
        chtype glyph =
            style.kind == kind::line ? acs_char(style.line) : static_cast<unsigned char>(style.ascii);
        mvwaddch(stdscr, row, col, glyph | attrs | COLOR_PAIR(style.pair));
    }
}

} // namespace console
