// Drops keys typed ahead, so that a prompt answers only to keys pressed after it appeared.
#include "conlib/conlib.h"

#include "console/console.h"

namespace conlib {

void clr_kybrd()
{
    while (console::kbhit())
        console::drop_key(); // the page is shown at the prompt that follows, not for each key
}

} // namespace conlib
