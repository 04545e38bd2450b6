// Station data entry on the command line: frequency, power, and the height in four units.
#pragma once

namespace app {

// The entry loop; key is the command key pressed at the main prompt (D, F, H or P, either case).
void ant_data(int key);

} // namespace app
