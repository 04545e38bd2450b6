// The program as a whole: start-up drawing of the main screen and the one-letter command loop.
#pragma once

namespace app {

// Draws the main screen, evaluates the initial station data and runs the command loop until the
// quit is confirmed. Returns the exit status (0). Needs console::set_terminal first.
int run();

} // namespace app
