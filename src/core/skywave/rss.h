// The root-sum-square nighttime limit of 47 CFR 73.182(k): the interfering signals (each
// station's 10 % skywave times its protection ratio), taken in decreasing order, each included
// only if it is at least a fraction of the root sum square of those already included: 50 % in
// finding a station's coverage (its interference-free limit), 25 % in the other studies.
//
// Adding a proposed station's signal to a limit may, by the standard method, push smaller
// signals under the exclusion and so lower the limit: the rule's example (73.182(k)(8)) of 1.00,
// 0.60, 0.59 and 0.58 mV/m (limit 1.31, 0.58 excluded) joined by 0.68 gives 1.21. For comparative
// studies the rule's alternate method (73.182(k)(5) to (7)) keeps the signals already included
// and adds the new one where it clears the exclusion of the existing limit: 1.47.
#pragma once

#include <cstddef>
#include <vector>

namespace skywave {

constexpr double coverage_exclusion = 0.5;
constexpr double interference_exclusion = 0.25;

enum class rss_method { standard, comparative };

struct rss_limit {
    double limit_mv_m = 0.0;
    std::vector<std::size_t> included; // the signals' places in the list given, decreasing
};

// The limit of a list of signals, mV/m, in any order.
rss_limit root_sum_square(const std::vector<double>& signals_mv_m, double exclusion);

// The limit of signals joined by one more (the last of the result's places is signals.size()
// for it), by either method.
rss_limit root_sum_square_with(const std::vector<double>& signals_mv_m, double added_mv_m,
                               double exclusion, rss_method method);

// Whether a limit includes the signal at a place.
bool includes(const rss_limit& limit, std::size_t place);

} // namespace skywave
