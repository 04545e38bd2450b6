// Drops keys typed ahead, so that a prompt answers only to keys pressed after it appeared.
#include "conlib/conlib.h"

#include "console/console.h"

namespace conlib {

void clr_kybrd()
{
    while (console::kbhit())
        console::getch();
}

} // namespace conlib
