// Reading the three station options into a sweep.
#include "cli/sweep.h"

#include "cli/ground_system_text.h"
#include "cli/shown_text.h"

#include "antenna/evaluate.h"

#include <algorithm>
#include <string>

namespace cli {
namespace {

// The screen's start-up station.
constexpr const char* default_freq = "1.0";
constexpr const char* default_power = "1.0";

value_list given_or(const std::optional<value_list>& given, quantity q, const char* start_up)
{
    return given ? *given : read_values(q, start_up);
}

// What the sweep skipped off the chart: empty when nothing.
std::string heights_skipped(const sweep& s)
{
    const std::int64_t skipped = (s.rows - s.rows_inside) * s.rows_per_station;
    const std::int64_t rows = s.rows * s.rows_per_station;
    if (skipped == 0)
        return {};
    return (skipped == rows ? "all " : "") + std::to_string(skipped) + " of " + std::to_string(rows) +
           " rows skipped: their heights are outside " + units::facts_of(quantity::height).range_text +
           " at their frequencies";
}

} // namespace

sweep make_sweep(const options& opts, std::int64_t rows_per_station)
{
    sweep s{given_or(opts.freq, quantity::freq, default_freq),
            given_or(opts.height, quantity::height, default_height),
            given_or(opts.power, quantity::power, default_power)};
    s.rows_per_station = rows_per_station;
    const std::int64_t f = s.freq.count(), h = s.height.count(), p = s.power.count();
    if (f > max_rows || h > max_rows / f || p > max_rows / (f * h))
        throw usage_error(std::to_string(f) + " frequencies, " + std::to_string(h) + " heights and " +
                          std::to_string(p) + " powers make more than " + std::to_string(max_rows) +
                          " rows");
    s.rows = f * h * p;
    // One station outside the chart is a mistake to name; a sweep skips what lies outside.
    if (f * h == 1) {
        try {
            check_height(s.height, s.freq.first(), s.freq.last());
        } catch (const value_error& e) {
            throw option_error("height", s.height.text(), e.message);
        }
    }
    for (std::int64_t i = 0; i < f; ++i) {
        const height_span inside = heights_inside(s, s.freq.at(i));
        s.rows_inside += (inside.last - inside.first) * p;
    }
    if (s.rows_inside == 0)
        throw usage_error(heights_skipped(s));
    return s;
}

void skip_short_radials(sweep& s, const given_ground_system& g)
{
    // The radials' wavelengths grow with the frequency: those too short are the lowest ones.
    std::int64_t low = 0, high = s.freq.count();
    while (low < high) {
        const std::int64_t mid = low + (high - low) / 2;
        if (antenna::fault_at(g.system, s.freq.at(mid)) == antenna::ground_fault::none)
            high = mid;
        else
            low = mid + 1;
    }
    s.first_grounded = low;
    s.rows_short_radials = 0;
    for (std::int64_t i = 0; i < s.first_grounded; ++i) {
        const height_span inside = heights_inside(s, s.freq.at(i));
        s.rows_short_radials += (inside.last - inside.first) * s.power.count();
    }
    // None left: the ground system is the mistake, named at the highest frequency, where it
    // comes nearest.
    if (s.rows_short_radials == s.rows_inside)
        check_ground(g, s.freq.last(), s.freq.last());
}

height_span heights_inside(const sweep& s, double freq)
{
    const value_list& heights = s.height;
    auto wl_at = [&](std::int64_t i) { return height_wl(heights.at(i), heights.unit(), freq); };
    // The first index whose height is not below the range, then the first above it.
    auto first_where = [&](auto above) {
        std::int64_t low = 0, high = heights.count();
        while (low < high) {
            const std::int64_t mid = low + (high - low) / 2;
            if (above(wl_at(mid)))
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    };
    const antenna::value_range& range = antenna::height_range_wl;
    const std::int64_t first = first_where([&](double wl) { return wl >= range.low; });
    const std::int64_t last = first_where([&](double wl) { return wl > range.high; });
    return height_span{first, std::max(first, last)};
}

std::string skipped_rows_message(const sweep& s, const given_ground_system& g)
{
    std::string message = heights_skipped(s);
    if (!message.empty())
        message = "varnok: " + message + "\n";
    if (s.rows_short_radials > 0) {
        const std::int64_t rows = s.rows * s.rows_per_station;
        message += "varnok: " + std::to_string(s.rows_short_radials * s.rows_per_station) + " of " +
                   std::to_string(rows) + " rows skipped: radials of " + printable_cut(g.length_typed) +
                   " are shorter than the staff's corrections reach (" +
                   shortest(antenna::shortest_radials_wl) + " wl) below " +
                   shortest(s.freq.at(s.first_grounded)) + " MHz\n";
    }
    return message;
}

} // namespace cli
