// The one interface between the program and whatever shows its page: a real terminal (the
// curses backend) or the scripted terminal of the tests. The console layer calls it only to
// hand over the page before a wait, to read PC key codes, to ring the bell and to pause. A real
// terminal shows the page and sounds the bells at the waits (read_key, sleep_ms) alone.
#pragma once

#include "console/page.h"

namespace console {

// A key read from a terminal: a plain PC key code (0..255), or an extended key, which the
// console hands on as 0 followed by the PC scan code.
constexpr int extended_key(int scan_code) { return 0x100 | scan_code; }
constexpr bool is_extended(int key) { return (key & 0x100) != 0; }
constexpr int scan_code_of(int key) { return key & 0xff; }

// PC codes of the plain keys that act as commands rather than characters.
namespace key {
constexpr int backspace = 8, tab = 9, enter = 13, esc = 27;
}

// PC scan codes of the extended keys the program knows.
namespace scan {
constexpr int home = 71, up = 72, pgup = 73, left = 75, right = 77, end = 79, down = 80, pgdn = 81,
              ins = 82, del = 83, f1 = 59, f10 = 68, alt_k = 37;
}

class terminal {
public:
    virtual ~terminal() = default;
    // The page to show, with the cursor at (col, row), 1-based; shown at the next wait.
    virtual void present(const screen_type& page, int col, int row) = 0;
    // Shows the page, then waits for the next key and returns its code (see extended_key).
    virtual int read_key() = 0;
    // True when a key can be read at once; shows nothing.
    virtual bool key_waiting() = 0;
    // Rings the bell once, after the frame of the next wait.
    virtual void bell() = 0;
    // Shows the page, then pauses for ms milliseconds.
    virtual void sleep_ms(int ms) = 0;
    // Something other than the page has written to the terminal itself (a save to its own
    // device): the next frame repaints every cell instead of only those that changed.
    virtual void overwritten() {}
};

} // namespace console
