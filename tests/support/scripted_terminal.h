// The scripted terminal: the program runs against a queue of PC key codes. Keys are handed out
// one at a time as the program waits for them, so nothing counts as typed ahead unless a test
// says so; when the queue is empty the run ends with script_ended. Bells and pauses are
// recorded, never sounded or slept.
#pragma once

#include "console/console.h"
#include "console/terminal.h"
#include "support/page_text.h"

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
    void type(const std::string& text); // each character as a key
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

// Row (1-based) of the whole start-up screen as it must look: its characters from
// tests/golden/main_screen.txt, its attribute mask from tests/golden/main_screen.attr.
std::string golden_row(int row);
std::string golden_attr_row(int row);

// The parts of a program scenario that do not depend on its terminal: a fresh console and fresh
// station data with the terminal installed, the terminal taken away again, and one run.
void start_program_scenario(ScriptedTerminal& term);
void end_program_scenario();
bool run_program_scenario(int& exit_status);

// Fresh console, station data and scripted terminal for one scenario. Term is a ScriptedTerminal
// or one that records more (a CommandLineLog); the scenario owns it and is its only user.
template <class Term>
class ProgramScenarioWith {
public:
    ProgramScenarioWith() { start_program_scenario(term); }
    ~ProgramScenarioWith() { end_program_scenario(); }
    ProgramScenarioWith(const ProgramScenarioWith&) = delete;
    ProgramScenarioWith& operator=(const ProgramScenarioWith&) = delete;
    Term term;
    // Runs the program from start-up until the keys run out; returns true if it ended by itself.
    bool run_program() { return run_program_scenario(exit_status); }
    int exit_status = -1;
};

using ProgramScenario = ProgramScenarioWith<ScriptedTerminal>;
