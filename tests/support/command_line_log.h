// A scripted terminal that keeps the text of every page it is shown, so a test can see messages
// that later output on the same row replaces, such as the chart readers' progress messages during
// one evaluation, and what the rest of the screen showed beside each of them.
#pragma once

#include "support/scripted_terminal.h"

#include <cstring>
#include <string>
#include <vector>

class CommandLineLog : public ScriptedTerminal {
public:
    std::vector<std::string> shown;                // row 25 of each page presented, in order
    std::vector<std::string> shown_attrs;          // its attributes, one byte a cell
    std::vector<std::vector<std::string>> screens; // rows 1 to 25 of each page presented

    void present(const screen_type& page, int col, int row) override
    {
        ScriptedTerminal::present(page, col, row);
        std::vector<std::string> rows;
        for (const auto& cells : page) {
            rows.emplace_back();
            for (const scrn_char& cell : cells)
                rows.back() += cell.ch;
        }
        shown.push_back(rows.back());
        shown_attrs.emplace_back();
        for (const scrn_char& cell : page[24])
            shown_attrs.back() += static_cast<char>(cell.attr);
        screens.push_back(rows);
    }

    // Row row (1-based) of the first page shown with a command line that begins with prefix.
    std::string row_beside(const char* prefix, int row) const
    {
        for (const auto& rows : screens)
            if (rows.back().compare(0, std::strlen(prefix), prefix) == 0)
                return rows[row - 1];
        return "(never shown)";
    }

    // The command lines shown that begin with prefix, trailing blanks dropped.
    std::vector<std::string> starting_with(const char* prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : shown)
            if (line.compare(0, std::strlen(prefix), prefix) == 0)
                lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        return lines;
    }
};
