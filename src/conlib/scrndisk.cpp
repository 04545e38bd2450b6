// Screen-to-file export: not built yet; the save keys ring like any key that is no command.
#include "conlib/conlib.h"

namespace conlib {

void save_scrn_to_disk() { beep(); }

} // namespace conlib
