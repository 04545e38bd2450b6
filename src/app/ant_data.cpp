// Station data entry: not built yet; the data keys ring like any key that is no command.
#include "app/ant_data.h"

#include "conlib/conlib.h"

namespace app {

void ant_data(int) { conlib::beep(); }

} // namespace app
