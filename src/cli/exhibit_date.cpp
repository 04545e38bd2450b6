// SOURCE_DATE_EPOCH read strictly: decimal digits only, as the reproducible-builds convention
// asks, since a date quietly taken from a wrong value would make an exhibit lie about its day.
#include "cli/exhibit_date.h"

#include "cli/options.h"
#include "cli/shown_text.h"

#include <cerrno>
#include <cstdlib>

namespace cli {

std::string exhibit_date(const char* source_date_epoch, std::time_t now)
{
    std::tm day{};
    if (source_date_epoch) {
        const std::string text = source_date_epoch;
        errno = 0;
        char* end = nullptr;
        const long long seconds = std::strtoll(text.c_str(), &end, 10);
        const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        const std::time_t when = static_cast<std::time_t>(seconds);
        if (!digits || errno != 0 || *end || static_cast<long long>(when) != seconds ||
            !gmtime_r(&when, &day))
            throw usage_error("SOURCE_DATE_EPOCH " + printable_cut(text) +
                              ": not a whole number of seconds since 1970");
    } else if (!localtime_r(&now, &day)) {
        return {};
    }
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

} // namespace cli
