// The real terminal: shows the page through curses and reads PC key codes from the terminal's
// bytes. One object owns the terminal for the whole run: the constructor takes it over
// (character-at-a-time input, no echo, no output flow control, the program's screen), the
// destructor gives it back as it was, and so does the path taken on every signal that ends the
// program. Ctrl-Z gives the terminal back while the program is stopped and redraws the page when
// it continues.
//
// The page is drawn in the top-left 80 x 25 cells. A terminal smaller than that shows a one-line
// notice instead, and the page comes back as soon as the terminal is large enough again.
#pragma once

#include "console/cell_style.h"
#include "console/input_pump.h"
#include "console/key_decoder.h"
#include "console/page.h"
#include "console/terminal.h"

#include <stdexcept>

struct screen; // curses' SCREEN, kept opaque so that only the backend's .cpp includes curses

namespace console {

// The terminal cannot be used: unknown TERM, no cursor addressing, no tty.
class terminal_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class curses_terminal : public terminal {
public:
    // Takes over the terminal on standard input and output; throws terminal_error.
    curses_terminal();
    ~curses_terminal() override;
    curses_terminal(const curses_terminal&) = delete;
    curses_terminal& operator=(const curses_terminal&) = delete;

    void present(const screen_type& page, int col, int row) override;
    int read_key() override;
    bool key_waiting() override;
    void bell() override;
    void sleep_ms(int ms) override;
    void overwritten() override;

    // Gives the terminal back as it was before the constructor; safe to call more than once.
    void restore();

private:
    void show();
    void ring_for_refused();
    void wait_for_input(long long timeout_ms);
    // Acts on the signals noted; true if the program was stopped and has been continued.
    bool handle_signals();
    [[noreturn]] void end_by_signal(int sig);
    void suspend();
    void resize();
    void redraw();
    void draw_page();
    void draw_notice();
    bool page_fits() const;
    void stop_flow_control();
    void set_up_colours();
    void draw_cell(int row, int col, scrn_char cell);

    screen* screen_ = nullptr;
    bool active_ = false;
    bool utf8_ = false;
    display_traits display_{};
    key_decoder decoder_;
    terminal_input input_;
    input_pump pump_;
    screen_type page_{};
    int cursor_col_ = 1;
    int cursor_row_ = 1;
    bool frame_pending_ = false; // a page presented and not yet shown
    int bells_pending_ = 0;      // bells rung since the last frame shown
};

} // namespace console
