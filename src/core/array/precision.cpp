// A value is within a precision when rounding it there changes it by no more than the rounding
// a decimal number already suffers on its way into a double.
#include "array/precision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace array {
namespace {

// The warning texts in precision_warnings spell out these limits themselves, so a change here must
// be made there too.
constexpr int field_ratio_figures = 3, rms_figures = 4;
constexpr double angle_step_deg = 0.1;
// Relative to the value: far above a double's rounding of a decimal, far below any digit.
constexpr double rounding = 1e-9;

// Prints the value to that many figures and reads it back: 1.8912 at 3 figures returns as 1.89,
// off by 0.0012 against a tolerance near 1.9e-9, so it fails.
bool within_figures(double v, int figures)
{
    // A NaN or infinity would fail the comparison below and raise a warning; here it passes.
    if (v == 0.0 || !std::isfinite(v))
        return true;
    char buf[40];
    // The precision of %e counts digits after the point, one fewer than the significant figures.
    std::snprintf(buf, sizeof buf, "%.*e", figures - 1, v);
    return std::fabs(std::strtod(buf, nullptr) - v) <= rounding * std::fabs(v);
}

bool within_step(double v, double step)
{
    if (!std::isfinite(v))
        return true;
    const double steps = v / step;
    // The quotient is seldom exactly whole, 0.1 having no exact double, hence the tolerance: 45.13
    // gives 451.3 steps, 0.3 from whole, and fails. The floor of 1.0 keeps the tolerance from
    // shrinking to nothing near zero.
    return std::fabs(steps - std::round(steps)) <= rounding * std::max(1.0, std::fabs(steps));
}

std::string value_text(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

} // namespace

std::vector<precision_warning> precision_warnings(const std::vector<tower>& towers,
                                                  std::optional<double> rms_mv_m)
{
    std::vector<precision_warning> warnings;
    for (std::size_t i = 0; i < towers.size(); ++i) {
        const tower& t = towers[i];
        if (!within_figures(t.field_ratio, field_ratio_figures))
            warnings.push_back({i, "field ratio " + value_text(t.field_ratio) +
                                       " has more than the 3 significant figures of 73.150(b)(6)"});
        const bool sectioned = t.el.kind == element_kind::sectionalized;
        // A sectionalized element counts as loaded too, so its A and B are tested along with C and
        // D.
        const bool loaded = t.el.kind != element_kind::typical;
        // A dimension the element's kind does not use is entered as 0.0, which always passes, so a
        // value left in that field raises no warning.
        const std::pair<const char*, double> angles[] = {
            {"phase", t.phase_deg},
            {"spacing", t.spacing_deg},
            {"orientation", t.orientation_deg},
            {loaded ? "height A" : "height G", t.el.height_deg},
            {"top loading B", loaded ? t.el.top_loading_deg : 0.0},
            {"upper height C", sectioned ? t.el.upper_height_deg : 0.0},
            {"upper top loading D", sectioned ? t.el.upper_top_loading_deg : 0.0},
        };
        for (const auto& [name, value] : angles)
            if (!within_step(value, angle_step_deg))
                warnings.push_back({i, std::string(name) + " " + value_text(value) +
                                           " degrees is finer than the 0.1 degree of 73.150(b)(6)"});
    }
    if (rms_mv_m && !within_figures(*rms_mv_m, rms_figures))
        warnings.push_back({precision_warning::whole_array,
                            "theoretical RMS " + value_text(*rms_mv_m) +
                                " mV/m has more than the 4 significant figures of 73.150(b)(6)"});
    return warnings;
}

} // namespace array
