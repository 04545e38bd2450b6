// Reading --augment and --class.
#include "cli/array_options.h"

#include "cli/csv_cells.h"
#include "cli/output.h"
#include "cli/quantity_reader.h"
#include "cli/shown_text.h"
#include "quantities/quantities.h"
#include "text/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <strings.h>

namespace cli {
namespace {

// One number of an augmentation, all of its text.
double augmentation_number(const std::string& text, const std::string& item, const char* what)
{
    const char* end = nullptr;
    const double v = text.empty() ? 0.0 : text::decimal_value(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v))
        throw value_error{"'" + printable_cut(item) + "': the " + what + " '" + printable_cut(text) +
                          "' is not a number (AZ:SPAN:FIELD, degrees, degrees and mV/m)"};
    return v;
}

array::augmentation read_augmentation(const std::string& item)
{
    const std::size_t first = item.find(':');
    const std::size_t second = first == std::string::npos ? first : item.find(':', first + 1);
    if (second == std::string::npos || item.find(':', second + 1) != std::string::npos)
        throw value_error{"'" + printable_cut(item) + "' is not AZ:SPAN:FIELD"};
    const array::augmentation a{augmentation_number(trimmed(item.substr(0, first)), item,
                                                    "central azimuth"),
                                augmentation_number(trimmed(item.substr(first + 1, second - first - 1)),
                                                    item, "span"),
                                augmentation_number(trimmed(item.substr(second + 1)), item, "field")};
    const units::quantity_facts& bearing = units::facts_of(units::quantity::bearing);
    if (!bearing.range.holds(a.azimuth_deg))
        throw value_error{"'" + printable_cut(item) + "': the central azimuth is outside " +
                          bearing.range_text};
    if (const auto why = array::fault(a))
        throw value_error{*why};
    // The augmented field is a field at 1 km as --rms is, within the same range.
    const units::quantity_facts& field = units::facts_of(units::quantity::field);
    if (!field.range.holds(a.field_mv_m))
        throw value_error{"'" + printable_cut(item) + "': the field " + shortest(a.field_mv_m) +
                          " mV/m is outside " + field.range_text};
    return a;
}

} // namespace

std::vector<array::augmentation> read_augmentations(const char* text)
{
    std::vector<array::augmentation> all;
    const std::string written = text;
    for (std::size_t start = 0;;) {
        const std::size_t comma = written.find(',', start);
        const std::string item = trimmed(
            written.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (item.empty())
            throw value_error{"an empty augmentation: AZ:SPAN:FIELD,AZ:SPAN:FIELD..."};
        array::augmentation a = read_augmentation(item);
        if (a.azimuth_deg == 360.0)
            a.azimuth_deg = 0.0; // north, once
        if (std::any_of(all.begin(), all.end(),
                        [&](const array::augmentation& b) { return b.azimuth_deg == a.azimuth_deg; }))
            throw value_error{"two augmentations at " + shortest(a.azimuth_deg) +
                              " degrees: one an azimuth"};
        all.push_back(a);
        if (comma == std::string::npos)
            return all;
        start = comma + 1;
    }
}

antenna::station_class read_station_class(const char* text)
{
    const std::string c = trimmed(text);
    if (strcasecmp(c.c_str(), "A") == 0)
        return antenna::class_a;
    if (strcasecmp(c.c_str(), "B") == 0 || strcasecmp(c.c_str(), "D") == 0 ||
        strcasecmp(c.c_str(), "B/D") == 0)
        return antenna::class_bd;
    if (strcasecmp(c.c_str(), "C") == 0)
        return antenna::class_c;
    throw value_error{"not A, B, C or D"};
}

} // namespace cli
