// The main screen: drawn once at start-up; afterwards each module rewrites only its own cells.
#pragma once

namespace app {

// Draws rows 1 to 15 and the reverse-video blanks of the data row on a cleared screen.
void draw_main_screen();

} // namespace app
