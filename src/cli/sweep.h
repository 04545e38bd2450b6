// The stations of --freq, --height and --power: every combination of their points, frequency
// slowest, then height, then power. The rows are counted and every height checked at the
// frequencies it meets before the first row is written, and then streamed one at a time.
#pragma once

#include "cli/options.h"
#include "cli/quantity.h"

#include <cstdint>

namespace cli {

constexpr std::int64_t max_rows = 100'000'000;

// The screen's start-up height, which a station without one takes.
constexpr const char* default_height = "0.25wl";

struct sweep {
    axis freq, height, power;
};

// Reads the three options, with the screen's start-up values (1.0 MHz, 0.25 wl, 1.0 kW) for
// those omitted; throws usage_error for a bad value, a height outside the range at one of the
// frequencies, or more than max_rows rows.
sweep make_sweep(const options& opts);

// Calls station(freq, height, power) for each row in order until it returns false; the height
// comes in its four units, the one it was given in as given.
template <class Station>
void for_each_station(const sweep& s, Station&& station)
{
    for (std::int64_t f = 0; f < s.freq.count(); ++f) {
        const double freq = s.freq.at(f);
        for (std::int64_t h = 0; h < s.height.count(); ++h) {
            const antenna::height_units height = typed_height(s.height.at(h), s.height.unit(), freq);
            for (std::int64_t p = 0; p < s.power.count(); ++p)
                if (!station(freq, height, s.power.at(p)))
                    return;
        }
    }
}

} // namespace cli
