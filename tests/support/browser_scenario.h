// The browser under test: a fresh console with a scripted terminal that also notes, at every
// pause, the top line and which rows of the text area stand in reverse video, so that a test can
// see each flash of the search. Texts for the browser are built from lines: each line ends in a
// NUL and the text in the end marker.
#pragma once

#include "support/scripted_terminal.h"

#include <initializer_list>
#include <string>
#include <vector>

class BrowserTerminal : public ScriptedTerminal {
public:
    struct Flash {
        int ms;
        int top_line;                  // line_count while the pause lasts
        std::vector<int> reverse_rows; // rows of the text area whose 80 cells are all in 112
        std::string command_line;
    };
    std::vector<Flash> flashes;
    void sleep_ms(int ms) override;
};

class BrowserScenario {
public:
    BrowserScenario();
    ~BrowserScenario();
    BrowserTerminal term;

    // Runs the browser on a copy of a text with the keys queued; true if Esc ended it, false if
    // the keys ran out first (the browser then waits in its key loop or in a prompt). The copy
    // lives as long as the scenario, so the browser's state can still be used afterwards.
    bool run(const std::string& text);
    // The same on the built-in help text.
    bool run_help();
    // One extended key handed on as the key loop does: its 0 read, then cmd_key.
    void press(int scan);
    // Lines of the text shown in the text area, with the top line.
    int top_line() const;

private:
    std::string text_;
};

// A text for the browser: the lines, each ended by a NUL, then the end marker.
std::string browser_text(const std::vector<std::string>& lines);
// n lines "line 0000 ..." (the index as four digits after "line ").
std::string numbered_text(int n);
// The text of a row with shade blocks shown as '~'.
std::string shown_row(int row);
// The line of the built-in help text at index k, 80 characters.
std::string help_line(int k);
