// The arithmetic of a proof of performance: the ratios of the measured fields to the pattern's
// along the radials, carried round the circle between them, and the pattern they give.
#include "coverage/proof.h"

#include <algorithm>
#include <cmath>

namespace coverage {

namespace {

// Weighs measured radials against a pattern, first one by one at their bearings and then by the
// RMS round the circle. prove turns each radial into a node of measured over pattern field;
// ratio_round_the_circle interpolates between the nodes, and rms_over_azimuth integrates the
// squared product of pattern and ratio from bearing to bearing. check_radials has to pass first,
// since prove divides by both fields and takes a logarithm without testing them.
constexpr double largest_step_deg = 0.5;

// The ratio of measured to pattern field at the radials' bearings, linear in bearing between
// neighbours and closing from the last round north to the first.
class ratio_round_the_circle {
public:
    struct node {
        double bearing_deg, ratio;
    };
    // There must be at least one node, with bearings already normalised, because they are searched
    // with a normalised azimuth. Sorting is what makes the binary search valid.
    explicit ratio_round_the_circle(std::vector<node> nodes) : nodes_(std::move(nodes))
    {
        std::sort(nodes_.begin(), nodes_.end(),
                  [](const node& a, const node& b) { return a.bearing_deg < b.bearing_deg; });
    }

    double operator()(double azimuth_deg) const
    {
        if (nodes_.size() == 1)
            return nodes_[0].ratio;
        const double a = normal_azimuth(azimuth_deg);
        // The first node past a; the node before it, round north when there is none.
        auto next = std::upper_bound(nodes_.begin(), nodes_.end(), a,
                                     [](double x, const node& n) { return x < n.bearing_deg; });
        // Across north the neighbour is shifted by a full turn. With 1.0 at 350 and 0.8 at 10
        // degrees, azimuth 355 lies between 350 and 370, t is 0.25 and the ratio 0.95.
        const node after = next == nodes_.end()
                               ? node{nodes_.front().bearing_deg + 360.0, nodes_.front().ratio}
                               : *next;
        const node before = next == nodes_.begin()
                                ? node{nodes_.back().bearing_deg - 360.0, nodes_.back().ratio}
                                : *(next - 1);
        const double t = (a - before.bearing_deg) / (after.bearing_deg - before.bearing_deg);
        return before.ratio + t * (after.ratio - before.ratio);
    }

private:
    std::vector<node> nodes_;
};

double simpson_of_square(const pattern& field, const pattern& ratio, double from, double to)
{
    // Simpson's rule needs an even number of steps: a span of 20 degrees gets 40 of 0.5, one of
    // 0.7 gets 2 of 0.35.
    const int steps = 2 * std::max(1, int(std::ceil((to - from) / (2.0 * largest_step_deg))));
    const double h = (to - from) / steps;
    auto squared = [&](double a) {
        const double e = field(a) * ratio(a);
        return e * e;
    };
    double sum = squared(from) + squared(to);
    for (int k = 1; k < steps; ++k)
        sum += (k % 2 ? 4.0 : 2.0) * squared(from + k * h);
    return sum * h / 3.0;
}

} // namespace

double rms_over_azimuth(const pattern& field, const pattern& ratio, std::vector<double> bearings_deg)
{
    for (double& b : bearings_deg)
        b = normal_azimuth(b);
    std::sort(bearings_deg.begin(), bearings_deg.end());
    bearings_deg.erase(std::unique(bearings_deg.begin(), bearings_deg.end()), bearings_deg.end());
    if (bearings_deg.empty())
        bearings_deg.push_back(0.0);
    double integral = 0.0;
    for (std::size_t i = 0; i < bearings_deg.size(); ++i) {
        const double from = bearings_deg[i];
        // The last piece closes the circle: bearings 10, 120 and 250 end with 250 to 370, so the
        // patterns are asked for azimuths past 360.
        const double to = i + 1 < bearings_deg.size() ? bearings_deg[i + 1] : bearings_deg[0] + 360.0;
        integral += simpson_of_square(field, ratio, from, to);
    }
    return std::sqrt(integral / 360.0);
}

std::optional<std::string> check_radials(const std::vector<measured_radial>& radials,
                                         const pattern& authorised)
{
    if (radials.empty())
        return "no radials to prove the pattern with";
    for (std::size_t i = 0; i < radials.size(); ++i) {
        const measured_radial& r = radials[i];
        // The negated test catches NaN as well as 0 and below; infinity needs its own.
        if (!(r.field_1km > 0.0) || !std::isfinite(r.field_1km))
            return "radial " + r.label + ": its measured field must be more than 0";
        if (!(authorised(r.bearing_deg) > 0.0))
            return "radial " + r.label + ": the pattern has no field at its bearing to compare with";
        for (std::size_t j = 0; j < i; ++j)
            if (normal_azimuth(radials[j].bearing_deg) == normal_azimuth(r.bearing_deg))
                return "radials " + radials[j].label + " and " + r.label + " share a bearing";
    }
    return std::nullopt;
}

proof prove(const std::vector<measured_radial>& radials, const pattern& authorised,
            double class_minimum_rms_mv_m)
{
    proof p{};
    std::vector<ratio_round_the_circle::node> nodes;
    std::vector<double> bearings;
    p.within_pattern = true;
    for (const measured_radial& r : radials) {
        radial_check c{};
        c.pattern_field = authorised(r.bearing_deg);
        c.within_pattern = r.field_1km <= c.pattern_field;
        // A measured 80 against a pattern of 100 gives 1.94 dB; 110 gives -0.83 dB and an
        // augmentation field of 110, or 132 with a monitoring point.
        c.margin_db = 20.0 * std::log10(c.pattern_field / r.field_1km);
        if (!c.within_pattern)
            c.augmentation_field = r.field_1km * (r.monitoring_point ? monitoring_point_allowance : 1.0);
        p.within_pattern = p.within_pattern && c.within_pattern;
        p.radials.push_back(c);
        nodes.push_back({normal_azimuth(r.bearing_deg), r.field_1km / c.pattern_field});
        bearings.push_back(r.bearing_deg);
    }
    const ratio_round_the_circle ratio(std::move(nodes));
    // Passing the same bearings puts both integrals on the same azimuths, so the two RMS values
    // differ by the ratio alone.
    p.rms_pattern = rms_over_azimuth(authorised, uniform_pattern(1.0), bearings);
    p.rms_measured = rms_over_azimuth(
        authorised, [&](double a) { return ratio(a); }, bearings);
    // With a pattern RMS of 200 and a class minimum of 180 the bar is 180, not 170, so a measured
    // RMS of 175 fails.
    p.least_rms = std::max(least_rms_share * p.rms_pattern, class_minimum_rms_mv_m);
    p.rms_ok = p.rms_measured >= p.least_rms;
    p.proof_ok = p.within_pattern && p.rms_ok;
    return p;
}

} // namespace coverage
