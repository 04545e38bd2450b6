// The program as a whole: start-up drawing of the main screen and the one-letter command loop.
#pragma once

namespace app {

// Draws the main screen, evaluates the initial station data and runs the command loop until the
// quit is confirmed. Returns the exit status (0). Needs console::set_terminal first.
int run();

// Text of the version banner and the program's version, for --version.
extern const char version_banner[];
extern const char version_string[];

} // namespace app
