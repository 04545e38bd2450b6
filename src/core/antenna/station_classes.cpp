// The rules by name, as the command line and its stations files write them.
#include "antenna/station_classes.h"

#include <cstring>

namespace antenna {

const char* rule_name(rule r) { return r == rule::of_1991 ? "1991" : "2016"; }

bool rule_named(const char* name, rule& r)
{
    if (std::strcmp(name, "1991") == 0)
        r = rule::of_1991;
    else if (std::strcmp(name, "2016") == 0 || std::strcmp(name, "current") == 0)
        r = rule::since_2016;
    else
        return false;
    return true;
}

} // namespace antenna
