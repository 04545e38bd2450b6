// The values of the options that need more than their quantity's reader.
#include "cli/option_values.h"

#include "cli/option_table.h"
#include "cli/shown_text.h"
#include "text/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cli {

usage_error option_error(const char* name, const std::string& text, const std::string& why)
{
    return usage_error(std::string("--") + name + " " + printable_cut(text) + ": " + why);
}

namespace {

// The quantity of an option's row.
quantity quantity_of(const char* option)
{
    const option_row* row = row_named(option);
    if (!row || !row->reads)
        throw std::logic_error(std::string("--") + option + " is no quantity");
    return *row->reads;
}

} // namespace

value_list read_quantity(const char* option, const char* text)
{
    return read_option(option, text,
                       [q = quantity_of(option)](const char* t) { return read_values(q, t); });
}

double read_single(const char* option, const char* text, const char* why)
{
    return read_option(option, text, [q = quantity_of(option), why](const char* t) {
        const value_list v = read_values(q, t);
        if (v.is_range())
            throw value_error{why};
        return v.first();
    });
}

std::vector<contour_value> read_contours(const char* text)
{
    std::vector<contour_value> contours;
    const std::string all = text;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = all.find(',', start);
        std::string item =
            all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t first = item.find_first_not_of(" \t");
        item = first == std::string::npos ? std::string()
                                          : item.substr(first, item.find_last_not_of(" \t") - first + 1);
        const char* end = nullptr;
        const double v = item.empty() ? 0.0 : text::decimal_value(item.c_str(), &end);
        if (item.empty() || *end != '\0')
            throw value_error{"'" + printable_cut(item) + "' is not a field in mV/m"};
        if (!(v > 0.0) || !std::isfinite(v))
            throw value_error{printable_cut(item) + " mV/m: a contour is a field above 0"};
        // Two columns of one name would be two keys of one JSON object, and the same contour twice.
        if (std::any_of(contours.begin(), contours.end(),
                        [&](const contour_value& c) { return c.mv_m == v; }))
            throw value_error{printable_cut(item) + " mV/m twice: each contour once"};
        contours.push_back({v, item});
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return contours;
}

std::vector<std::string> read_column_names(const char* text)
{
    std::vector<std::string> names;
    const std::string all = text;
    for (std::size_t start = 0;;) {
        const std::size_t comma = all.find(',', start);
        std::string name =
            all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        name.erase(0, name.find_first_not_of(" \t"));
        name.erase(name.find_last_not_of(" \t") + 1);
        if (name.empty())
            throw value_error{"an empty name: NAME,NAME..."};
        if (std::find(names.begin(), names.end(), name) != names.end())
            throw value_error{"'" + printable_cut(name) + "' twice: each column once"};
        names.push_back(name);
        if (comma == std::string::npos)
            return names;
        start = comma + 1;
    }
}

} // namespace cli
