// The entry point: takes over the terminal, runs the program on it, and gives the terminal back
// on every way out (normal end, an exception, a signal; see the curses backend).
#include "app/app.h"
#include "console/console.h"
#include "console/curses_terminal.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

const char usage[] =
    "usage: varnok [--help | --version]\n"
    "AM broadcast antenna field and height by the FCC 47 CFR 73.190 charts, on an 80x25 terminal.\n";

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
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("varnok %s\n", app::version_string);
        return 0;
    }
    if (argc > 1) {
        std::fputs(usage, stderr);
        return 2;
    }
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
