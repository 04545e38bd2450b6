// The bell: the bell character through plain output, so it sounds in order with the output.
#include "conlib/conlib.h"

#include "console/console.h"

namespace conlib {

void beep() { console::putc(7); }

} // namespace conlib
