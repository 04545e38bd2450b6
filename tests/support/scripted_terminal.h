// The scripted terminal: the program runs against a queue of PC key codes. Keys are handed out
// one at a time as the program waits for them, so nothing counts as typed ahead unless a test
// says so; when the queue is empty the run ends with script_ended. Bells and pauses are
// recorded, never sounded or slept.
#pragma once

#include "console/console.h"
#include "console/terminal.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

struct script_ended {};

class ScriptedTerminal : public console::terminal {
public:
    struct Pause {
        int ms;
        std::string command_line; // row 25 while the pause lasts
    };

    // Keys: plain codes, or console::extended_key(scan) for extended keys.
    void keys(std::initializer_list<int> codes);
    void type(const std::string& text);   // each character as a key
    // Keys typed together with the key before them: already waiting when that key is read.
    void typed_ahead(std::initializer_list<int> codes);

    int bells = 0;
    int presents = 0;
    std::vector<Pause> pauses;
    std::vector<std::string> rows_at_bell; // row 25 at each bell, when record_bells is set
    bool record_bells = false;

    void present(const screen_type& page, int col, int row) override;
    int read_key() override;
    bool key_waiting() override;
    void bell() override;
    void sleep_ms(int ms) override;

private:
    struct Key {
        int code;
        bool typed_ahead;
    };
    std::deque<Key> queue_;
};

// Text of a page row (1-based), 80 characters, and the attribute of a cell (1-based).
std::string row_text(int row);
unsigned char attr_at(int col, int row);
// The attributes of a row as a mask: '#' for 112, '.' for 7, '?' for anything else.
std::string attr_mask(int row);

// Row (1-based) of the whole start-up screen as it must look, from tests/golden/main_screen.txt.
std::string golden_row(int row);

// Fresh console, station data and scripted terminal for one scenario.
class ProgramScenario {
public:
    ProgramScenario();
    ~ProgramScenario();
    ScriptedTerminal term;
    // Runs the program from start-up until the keys run out; returns true if it ended by itself.
    bool run_program();
    int exit_status = -1;
};
