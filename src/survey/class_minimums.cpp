// The class minimums of the two rules.
#include "survey/class_minimums.h"

#include "antenna/minimum.h"

#include <cstring>

namespace survey {

std::array<class_minimum, class_count> class_minimums(rule r)
{
    if (r == rule::of_1991)
        return {{{"a", 362.0}, {"bd", 282.0}, {"c", 241.0}}};
    return {{{"a", 275.0}, {"bd", 215.0}, {"c", 180.0}}};
}

const char* rule_name(rule r) { return r == rule::of_1991 ? "1991" : "2016"; }

std::optional<rule> rule_named(const char* text)
{
    if (std::strcmp(text, "1991") == 0)
        return rule::of_1991;
    if (std::strcmp(text, "2016") == 0 || std::strcmp(text, "current") == 0)
        return rule::of_2016;
    return std::nullopt;
}

bool meets(double field, double minimum) { return antenna::meets_minimum(field, minimum); }

} // namespace survey
