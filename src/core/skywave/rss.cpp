// The root sum square, its signals sorted once and added while they clear the exclusion.
#include "skywave/rss.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace skywave {

// Sorts places rather than signals, so included refers to the caller's own list and equal signals
// keep its order. At an exclusion of 0.5, signals 1.00, 0.60, 0.59 and 0.58 meet thresholds of 0,
// 0.5, 0.583 and 0.653, so the last is left out.
rss_limit root_sum_square(const std::vector<double>& signals, double exclusion)
{
    std::vector<std::size_t> order(signals.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return signals[a] > signals[b]; });
    rss_limit r;
    double sum_squares = 0.0;
    for (std::size_t i : order) {
        // The signals fall and the root sum square grows: the first excluded ends the list.
        if (signals[i] <= 0.0 || signals[i] < exclusion * std::sqrt(sum_squares))
            break;
        sum_squares += signals[i] * signals[i];
        r.included.push_back(i);
    }
    r.limit_mv_m = std::sqrt(sum_squares);
    return r;
}

rss_limit root_sum_square_with(const std::vector<double>& signals, double added, double exclusion,
                               rss_method method)
{
    if (method == rss_method::standard) {
        std::vector<double> all = signals;
        all.push_back(added);
        return root_sum_square(all, exclusion);
    }
    // The signals already included stay, whatever is added: 0.68 joining the four above clears
    // half of 1.307 and gives the hypotenuse 1.47.
    rss_limit r = root_sum_square(signals, exclusion);
    if (added > 0.0 && added >= exclusion * r.limit_mv_m) {
        r.limit_mv_m = std::hypot(r.limit_mv_m, added);
        // Inserting before the first weaker signal keeps the places decreasing. An equal signal
        // stays ahead of the added one, as the stable sort leaves it in the standard method.
        const auto at = std::find_if(r.included.begin(), r.included.end(),
                                     [&](std::size_t i) { return signals[i] < added; });
        r.included.insert(at, signals.size());
    }
    return r;
}

bool includes(const rss_limit& limit, std::size_t place)
{
    return std::find(limit.included.begin(), limit.included.end(), place) != limit.included.end();
}

} // namespace skywave
