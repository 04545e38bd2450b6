// Sizing and checking a mode's pattern from its records.
#include "records/mode_pattern.h"

#include "array/sizing.h"

#include <cmath>
#include <cstdio>

namespace records {
namespace {

// Half a unit in the 4th significant figure of v: how far a value given to the rule's precision
// may lie from the one it was rounded from.
double half_unit_of_four_figures(double v)
{
    if (v == 0.0)
        return 0.0;
    return 0.5 * std::pow(10.0, static_cast<int>(std::floor(std::log10(std::fabs(v)))) - 3);
}

std::string difference_text(const char* name, double recorded, double computed)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s %.2f, computed %.2f (%+.2f)", name, recorded, computed,
                  computed - recorded);
    return buf;
}

} // namespace

double licensed_pattern::field(double azimuth_deg, double elevation_deg) const
{
    return augmented ? augmented->field(azimuth_deg, elevation_deg)
                     : standard.field(azimuth_deg, elevation_deg);
}

licensed_pattern pattern_of(const mode& m)
{
    const double k = array::k_for_rms(m.towers, *m.rms_theoretical);
    licensed_pattern p{array::standard_pattern(array::theoretical_pattern(m.towers, k), m.power_kw,
                                               m.special_q),
                       std::nullopt, ""};
    if (!m.augmentations.empty()) {
        array::augmentation_result r = array::augment(p.standard, m.augmentations);
        p.augmented = std::move(r.pattern);
        p.refusal = r.refusal;
    }
    return p;
}

double nondirectional_field(const mode& m)
{
    return *m.rms_theoretical * std::sqrt(m.power_kw);
}

bool agrees_to_rule_precision(double recorded, double computed)
{
    // A hair over the half unit, so that a value written exactly at it is not refused for the
    // rounding of its decimal text.
    return std::fabs(computed - recorded) <= half_unit_of_four_figures(recorded) * (1.0 + 1e-9);
}

rms_check check_rms(const mode& m, const licensed_pattern& p)
{
    rms_check c;
    c.standard_computed = p.standard.rms(0.0);
    if (p.augmented)
        c.augmented_computed = p.augmented->rms(0.0);
    if (m.rms_standard && !agrees_to_rule_precision(*m.rms_standard, c.standard_computed))
        c.differences.push_back(difference_text("rms_standard", *m.rms_standard, c.standard_computed));
    if (m.rms_augmented && m.rms_augmented != 0.0) {
        if (c.augmented_computed) {
            if (!agrees_to_rule_precision(*m.rms_augmented, *c.augmented_computed))
                c.differences.push_back(
                    difference_text("rms_augmented", *m.rms_augmented, *c.augmented_computed));
        } else {
            c.differences.push_back(
                !p.refusal.empty() ? "rms_augmented given, but the augmentations are refused: " + p.refusal
                                   : difference_text("rms_augmented", *m.rms_augmented, c.standard_computed) +
                                         " without augmentations");
        }
    }
    if (!m.bad_data_switch.empty())
        c.differences.push_back("bad_data_switch " + m.bad_data_switch);
    if (!m.dummy_data_switch.empty())
        c.differences.push_back("dummy_data_switch " + m.dummy_data_switch);
    return c;
}

rms_check check_rms(const mode& m)
{
    return check_rms(m, pattern_of(m));
}

} // namespace records
