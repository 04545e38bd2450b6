// The one screen stash: the main screen is saved before the full-screen browser and put back
// after it. The cursor and the current attribute are not part of the image.
#include "conlib/conlib.h"

#include "console/console.h"

namespace conlib {
namespace {

char scrn_buff[sizeof(screen_type)];

} // namespace

void push_scrn()
{
    console::window(1, 1, console::screen_cols, console::screen_rows);
    console::gettext(1, 1, console::screen_cols, console::screen_rows, scrn_buff);
}

void pop_scrn() { console::puttext(1, 1, console::screen_cols, console::screen_rows, scrn_buff); }

} // namespace conlib
