// The scripted terminal and the program scenarios of the tests.
#include "support/scripted_terminal.h"

#include "app/app.h"
#include "app/station.h"

#include <fstream>

void ScriptedTerminal::keys(std::initializer_list<int> codes)
{
    for (int c : codes)
        queue_.push_back(Key{c, false});
}

void ScriptedTerminal::type(const std::string& text)
{
    for (unsigned char c : text)
        queue_.push_back(Key{c, false});
}

void ScriptedTerminal::typed_ahead(std::initializer_list<int> codes)
{
    for (int c : codes)
        queue_.push_back(Key{c, true});
}

void ScriptedTerminal::present(const screen_type&, int, int) { ++presents; }

int ScriptedTerminal::read_key()
{
    if (queue_.empty())
        throw script_ended{};
    int key = queue_.front().code;
    queue_.pop_front();
    return key;
}

bool ScriptedTerminal::key_waiting() { return !queue_.empty() && queue_.front().typed_ahead; }

void ScriptedTerminal::bell()
{
    ++bells;
    if (record_bells)
        rows_at_bell.push_back(row_text(25));
}

void ScriptedTerminal::sleep_ms(int ms) { pauses.push_back(Pause{ms, row_text(25)}); }

namespace {

// Line n (1-based) of a file in tests/golden.
std::string golden_line(const char* name, int n)
{
    std::ifstream in(std::string(VARNOK_GOLDEN_DIR "/") + name);
    std::string line;
    for (int r = 1; r <= n; ++r)
        std::getline(in, line);
    return line;
}

} // namespace

std::string golden_row(int row) { return golden_line("main_screen.txt", row); }

std::string golden_attr_row(int row) { return golden_line("main_screen.attr", row); }

void start_program_scenario(ScriptedTerminal& term)
{
    console::reset();
    app::reset_station_data();
    console::set_terminal(&term);
}

void end_program_scenario() { console::set_terminal(nullptr); }

bool run_program_scenario(int& exit_status)
{
    try {
        exit_status = app::run();
        return true;
    } catch (const script_ended&) {
        return false;
    }
}
