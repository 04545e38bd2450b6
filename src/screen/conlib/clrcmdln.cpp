// The command line is row 25: every prompt and message starts on a blank row 25.
#include "conlib/conlib.h"

#include "console/console.h"

namespace conlib {

void clr_cmd_line()
{
    console::gotoxy(1, console::screen_rows);
    console::clreol();
}

} // namespace conlib
