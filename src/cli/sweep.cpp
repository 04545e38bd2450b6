// Reading the three station options into a sweep.
#include "cli/sweep.h"

#include <string>

namespace cli {
namespace {

// The screen's start-up station.
constexpr const char* default_freq = "1.0";
constexpr const char* default_power = "1.0";

axis read_option(quantity q, const char* name, const char* text)
{
    try {
        return read_axis(q, text);
    } catch (const value_error& e) {
        throw usage_error(std::string("--") + name + " " + text + ": " + e.message);
    }
}

} // namespace

sweep make_sweep(const options& opts)
{
    const char* height_text = opts.height ? opts.height : default_height;
    sweep s{read_option(quantity::freq, "freq", opts.freq ? opts.freq : default_freq),
            read_option(quantity::height, "height", height_text),
            read_option(quantity::power, "power", opts.power ? opts.power : default_power)};
    try {
        check_height(s.height, s.freq.first(), s.freq.last());
    } catch (const value_error& e) {
        throw usage_error(std::string("--height ") + height_text + ": " + e.message);
    }
    const std::int64_t f = s.freq.count(), h = s.height.count(), p = s.power.count();
    if (f > max_rows || h > max_rows / f || p > max_rows / (f * h))
        throw usage_error(std::to_string(f) + " frequencies, " + std::to_string(h) + " heights and " +
                          std::to_string(p) + " powers make more than " + std::to_string(max_rows) + " rows");
    return s;
}

} // namespace cli
