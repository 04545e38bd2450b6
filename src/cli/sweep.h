// The stations of --freq, --height and --power: every combination of their points, frequency
// slowest, then height, then power. A sweep in physical units may cross the chart's edge: a
// height in m or ft is more or fewer wavelengths at each frequency, and a combination outside
// 0.05 to 0.625 wl is skipped. The rows inside are counted before the first one is written, and
// then streamed one at a time.
#pragma once

#include "cli/options.h"
#include "cli/quantity_reader.h"

#include <cstdint>
#include <string>

namespace cli {

constexpr std::int64_t max_rows = 100'000'000;

// The screen's start-up height, which a station without one takes.
constexpr const char* default_height = "0.25wl";

struct sweep {
    value_list freq, height, power;
    std::int64_t rows_per_station = 1; // the ground wave's conductivities and distances
    std::int64_t rows = 0;             // every combination
    std::int64_t rows_inside = 0;      // those whose height lies on the chart
    // The frequencies from first_grounded on have a ground correction; below it the radials are
    // too short for the staff's table, and the rows_short_radials rows on the chart there are
    // skipped. The rows written are rows_inside - rows_short_radials.
    std::int64_t first_grounded = 0;
    std::int64_t rows_short_radials = 0;
    bool single_station() const { return rows == 1; }
};

// The heights of the sweep that lie within the chart at freq: indices first to last - 1 (they
// grow with the index, so those inside are one run).
struct height_span {
    std::int64_t first, last;
};
height_span heights_inside(const sweep& s, double freq);

// The stations of the three options, with the screen's start-up values (1.0 MHz, 0.25 wl,
// 1.0 kW) for those omitted, each making rows_per_station rows; throws usage_error for a single
// station whose height is outside the chart, a sweep with no row inside it, or more than
// max_rows stations.
sweep make_sweep(const options& opts, std::int64_t rows_per_station = 1);

// Skips the frequencies at which the ground system's radials, given in metres or feet, are too
// short for the staff's corrections (they are longer in wavelengths at higher frequencies);
// throws usage_error where that leaves no row.
void skip_short_radials(sweep& s, const given_ground_system& g);

// What a sweep skipped (off the chart, radials too short), for standard error, a line each;
// empty when nothing.
std::string skipped_rows_message(const sweep& s, const given_ground_system& g);

// Calls station(freq, height, power) for each row inside the chart in order until it returns
// false; the height comes in its four units, the one it was given in as given.
template <class Station>
void for_each_station(const sweep& s, Station&& station)
{
    for (std::int64_t f = s.first_grounded; f < s.freq.count(); ++f) {
        const double freq = s.freq.at(f);
        const height_span inside = heights_inside(s, freq);
        for (std::int64_t h = inside.first; h < inside.last; ++h) {
            const antenna::height_units height = typed_height(s.height.at(h), s.height.unit(), freq);
            for (std::int64_t p = 0; p < s.power.count(); ++p)
                if (!station(freq, height, s.power.at(p)))
                    return;
        }
    }
}

} // namespace cli
