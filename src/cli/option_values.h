// The values of the options that need more than their quantity's reader: the contours and the
// column names, one value of an option that never takes a range, and the wrapping that gives a
// value's error the name of its option.
#pragma once

#include "cli/options.h"

#include <string>
#include <vector>

namespace cli {

// The one place where a value's error becomes the usage error of its option.
template <typename Read>
auto read_option(const char* name, const char* text, Read read)
{
    try {
        return read(text);
    } catch (const value_error& e) {
        throw option_error(name, text, e.message);
    }
}

// The values of a quantity's option (the quantity of its row), in its list of values.
value_list read_quantity(const char* option, const char* text);

// The one value of a quantity's option that never takes a range; why says so for a range.
double read_single(const char* option, const char* text, const char* why);

// The values of --contour V[,V...] in mV/m, each as typed for its column's name.
std::vector<contour_value> read_contours(const char* text);

// The names of --columns NAME[,NAME...], each once.
std::vector<std::string> read_column_names(const char* text);

} // namespace cli
