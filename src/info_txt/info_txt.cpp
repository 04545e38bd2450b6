// The information browser: not built yet; the information keys ring like any key that is no
// command.
#include "info_txt/info_txt.h"

#include "conlib/conlib.h"

namespace info_txt {

int info_txt()
{
    conlib::beep();
    return 0;
}

} // namespace info_txt
