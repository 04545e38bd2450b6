// Reverse-video output: labels and prompts are written in attribute 112; values are later
// written over reverse blanks with plain output, which keeps the attribute.
#include "conlib/conlib.h"

#include "console/console.h"

namespace conlib {

void rev_printf(const char* text)
{
    console::textattr(console::attr_reverse);
    console::cprintf("%s", text);
    console::textattr(console::attr_normal);
}

} // namespace conlib
