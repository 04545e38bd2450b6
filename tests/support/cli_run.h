// Runs the command line in the test process, with its standard output and standard error kept.
#pragma once

#include "cli/cli.h"

#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

struct CliRun {
    int status;
    std::string out, err;
};

// A sink in memory that stands for a terminal.
struct terminal_sink : cli::string_sink {
    bool is_terminal() const override { return true; }
};

template <class Out = cli::string_sink>
CliRun run_cli_into(std::vector<std::string> args)
{
    args.insert(args.begin(), "varnok");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Out out;
    cli::string_sink err;
    int status = cli::run(static_cast<int>(args.size()), argv.data(), out, err);
    return CliRun{status, out.text, err.text};
}

inline CliRun run_cli(std::vector<std::string> args) { return run_cli_into(std::move(args)); }

// The same with standard output a terminal.
inline CliRun run_cli_on_terminal(std::vector<std::string> args)
{
    return run_cli_into<terminal_sink>(std::move(args));
}

// The lines of a text, without their line ends (LF or CRLF).
inline std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The rows of CSV output whose cells hold no comma, as maps from column name to cell (an empty
// cell at a line's end too).
inline std::vector<std::map<std::string, std::string>> csv_rows(const std::string& text)
{
    const std::vector<std::string> lines = lines_of(text);
    auto split = [](const std::string& line) {
        std::vector<std::string> cells(1);
        for (char c : line)
            if (c == ',')
                cells.emplace_back();
            else
                cells.back().push_back(c);
        return cells;
    };
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty())
        return rows;
    const std::vector<std::string> names = split(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = split(lines[i]);
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < names.size() && c < cells.size(); ++c)
            row[names[c]] = cells[c];
        rows.push_back(row);
    }
    return rows;
}

// Row n (1 = the first after the header) of table output, by column name.
inline std::map<std::string, std::string> table_row(const std::string& text, int n)
{
    std::vector<std::string> lines = lines_of(text);
    std::istringstream names(lines.at(0)), values(lines.at(n));
    std::map<std::string, std::string> row;
    for (std::string name, value; names >> name && values >> value;)
        row[name] = value;
    return row;
}

// The values of a one-station report by column name: its indented lines are "name value unit".
inline std::map<std::string, std::string> report_values(const std::string& text)
{
    std::map<std::string, std::string> values;
    for (const std::string& line : lines_of(text)) {
        if (line.rfind("  ", 0) != 0)
            continue;
        std::istringstream words(line);
        std::string name, value;
        if (words >> name >> value)
            values[name] = value;
    }
    return values;
}
