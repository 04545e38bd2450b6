// The day an exhibit is dated: today, or, where SOURCE_DATE_EPOCH is set (the convention of
// reproducible builds), the UTC day of that many seconds since 1970, so that the same inputs
// make the same picture byte for byte.
#pragma once

#include <ctime>
#include <string>

namespace cli {

// "YYYY-MM-DD" for source_date_epoch (the variable's text, or nullptr when unset: then now, in
// local time). Throws usage_error for a value that is not a whole number of seconds.
std::string exhibit_date(const char* source_date_epoch, std::time_t now);

} // namespace cli
