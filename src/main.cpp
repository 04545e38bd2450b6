// The entry point: with no arguments, the screen program takes over the terminal, runs on it, and
// gives the terminal back on every way out (normal end, an exception, a signal; see the curses
// backend). With arguments, the command line runs instead and never touches the terminal.
#include "app/app.h"
#include "cli/cli.h"
#include "console/console.h"
#include "console/curses_terminal.h"

#include <clocale>
#include <cstdio>
#include <exception>

namespace {

int run_on_terminal()
{
    console::curses_terminal terminal;
    console::set_terminal(&terminal);
    int status = app::run();
    console::set_terminal(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return cli::run(argc, argv);
    // Characters only: numbers are always formatted and read with a decimal point.
    std::setlocale(LC_CTYPE, "");
    try {
        return run_on_terminal(); // no terminal, or one curses cannot use: terminal_error
    } catch (const std::exception& e) {
        console::set_terminal(nullptr);
        std::fprintf(stderr, "varnok: %s\n", e.what());
        return 1;
    }
}
