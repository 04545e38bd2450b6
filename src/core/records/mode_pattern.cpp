// Sizing and checking a mode's pattern from its records.
#include "records/mode_pattern.h"

#include "array/augmentation.h"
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

// "rms_standard 500.00, computed 420.13 (-79.87)": the records' figure, the one it is held to and
// their difference.
std::string difference_text(const char* name, double recorded, double computed,
                            const char* computed_name = "computed")
{
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s %.2f, %s %.2f (%+.2f)", name, recorded, computed_name, computed,
                  computed - recorded);
    return buf;
}

// What the core makes the mode's station from.
::station::directional_request request_of(const mode& m)
{
    ::station::directional_request r;
    r.towers = m.towers;
    r.power_kw = m.power_kw;
    r.rms_mv_m = m.rms_theoretical;
    r.q_mv_m = m.special_q;
    r.augmentations = m.augmentations;
    return r;
}

} // namespace

::station::directional_made licensed_station(const mode& m)
{
    return ::station::make_directional(request_of(m));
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

rms_check check_rms(const mode& m)
{
    // The patterns alone, as station::make_directional sizes and augments them, without the
    // largest pattern the power allows that a station also carries: that integration over the
    // hemisphere is nine tenths of the cost, and a check of every mode in the records needs none.
    rms_check c;
    const array::standard_pattern standard(
        array::theoretical_pattern(m.towers, array::k_for_rms(m.towers, *m.rms_theoretical)), m.power_kw,
        m.special_q);
    c.standard_computed = standard.rms(0.0);
    array::augmentation_result augmented{std::nullopt, ""};
    if (!m.augmentations.empty()) {
        augmented = array::augment(standard, m.augmentations);
        if (augmented.pattern)
            c.augmented_computed = augmented.pattern->rms(0.0);
    }
    // The records give the theoretical RMS twice; the pattern is sized by rms_theoretical.
    if (m.efficiency_theoretical && *m.efficiency_theoretical != 0.0 &&
        !agrees_to_rule_precision(*m.efficiency_theoretical, *m.rms_theoretical))
        c.differences.push_back(difference_text("efficiency_theoretical", *m.efficiency_theoretical,
                                                *m.rms_theoretical, "rms_theoretical"));
    if (m.rms_standard && !agrees_to_rule_precision(*m.rms_standard, c.standard_computed))
        c.differences.push_back(difference_text("rms_standard", *m.rms_standard, c.standard_computed));
    if (!m.augmentations.empty() && !augmented.pattern)
        c.differences.push_back("the augmentations are refused: " + augmented.refusal);
    else if (m.rms_augmented && *m.rms_augmented != 0.0) {
        if (c.augmented_computed) {
            if (!agrees_to_rule_precision(*m.rms_augmented, *c.augmented_computed))
                c.differences.push_back(
                    difference_text("rms_augmented", *m.rms_augmented, *c.augmented_computed));
        } else {
            c.differences.push_back(difference_text("rms_augmented", *m.rms_augmented, c.standard_computed) +
                                    " without augmentations");
        }
    }
    if (!m.bad_data_switch.empty())
        c.differences.push_back("bad_data_switch " + m.bad_data_switch);
    if (!m.dummy_data_switch.empty())
        c.differences.push_back("dummy_data_switch " + m.dummy_data_switch);
    return c;
}

} // namespace records
