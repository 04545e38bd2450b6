// The readers of the night's option values.
#include "cli/night_options.h"

#include "cli/csv_cells.h"
#include "cli/quantity_reader.h"
#include "cli/shown_text.h"

#include <string>
#include <strings.h>
#include <vector>

namespace cli {

// Reads the night's typed values, refusing a bad one with a value_error that holds the reason
// alone; the callers add the option or the cell. The angles are cut at the commas, trimmed and
// read one by one as elevations, then checked together for count and order. The class reader
// serves both --class and a study file's cell.
skywave::departure_angles read_departure_angles(const char* text)
{
    const std::string all = text;
    std::vector<double> angles;
    for (std::size_t start = 0;;) {
        const std::size_t comma = all.find(',', start);
        const std::string piece =
            trimmed(all.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // Catches an empty text, a doubled comma and a trailing one: "10,20," leaves an empty
        // third piece.
        if (piece.empty())
            throw value_error{"three angles, DEG1,DEG2,DEG3 (curves 1, 2 and 3 of Figure 6a)"};
        const value_list v = read_values(quantity::elevation, piece.c_str());
        if (v.is_range())
            throw value_error{"'" + printable_cut(piece) + "': one angle a curve, not a range"};
        angles.push_back(v.first());
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (angles.size() != 3)
        throw value_error{"three angles, DEG1,DEG2,DEG3 (curves 1, 2 and 3 of Figure 6a)"};
    // Equal angles pass: 5,10,10 is taken and 5,20,10 refused. The first is not compared.
    if (angles[1] > angles[2])
        throw value_error{
            "curve 2's angle is the lower of the two for 10 % values: not above curve 3's"};
    return {angles[0], angles[1], angles[2]};
}

skywave::night_class read_night_class(const char* text)
{
    const std::string c = trimmed(text);
    const std::pair<const char*, skywave::night_class> classes[] = {{"A", skywave::night_class::a},
                                                                    {"B", skywave::night_class::b},
                                                                    {"C", skywave::night_class::c},
                                                                    {"D", skywave::night_class::d}};
    for (auto [name, value] : classes)
        if (strcasecmp(c.c_str(), name) == 0)
            return value;
    // B/D gets its own reason, ahead of the general one.
    if (strcasecmp(c.c_str(), "B/D") == 0)
        throw value_error{"B or D: the night tells them apart (class D is not protected at night)"};
    throw value_error{"not A, B, C or D"};
}

} // namespace cli
