// The elements' characteristics and currents. A typical element is a top-loaded one without
// top loading (A = G, B = 0), so the two share one form; the sectionalized element has its own.
#include "array/element.h"

#include "array/angles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace array {
namespace {

// Below this the horizontal field of the assumed current is a rounding of zero, and f, the field
// relative to it, has no meaning (a typical element of 360 degrees).
constexpr double least_horizon_numerator = 1e-6;

// The largest |sin x| for x from lo to hi (lo <= hi), radians.
double largest_abs_sine(double lo, double hi)
{
    const double first_peak = M_PI / 2.0 + std::ceil((lo - M_PI / 2.0) / M_PI) * M_PI;
    if (first_peak <= hi)
        return 1.0;
    return std::max(std::fabs(std::sin(lo)), std::fabs(std::sin(hi)));
}

std::string degrees_text(double deg)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g degrees", deg);
    return buf;
}

} // namespace

element typical(double g_deg) { return element{element_kind::typical, g_deg, 0.0, 0.0, 0.0}; }

element top_loaded(double a_deg, double b_deg)
{
    return element{element_kind::top_loaded, a_deg, b_deg, 0.0, 0.0};
}

element sectionalized(double a_deg, double b_deg, double c_deg, double d_deg)
{
    return element{element_kind::sectionalized, a_deg, b_deg, c_deg, d_deg};
}

double physical_height_deg(const element& e)
{
    return e.kind == element_kind::sectionalized ? e.upper_height_deg : e.height_deg;
}

double apparent_height_deg(const element& e)
{
    switch (e.kind) {
    case element_kind::typical: return e.height_deg;
    case element_kind::top_loaded: return e.height_deg + e.top_loading_deg;
    case element_kind::sectionalized: return e.upper_height_deg + e.upper_top_loading_deg;
    }
    return e.height_deg;
}

std::optional<std::string> fault(const element& e)
{
    const bool sectioned = e.kind == element_kind::sectionalized;
    const bool loaded = e.kind != element_kind::typical;
    for (double v : {e.height_deg, e.top_loading_deg, e.upper_height_deg, e.upper_top_loading_deg})
        if (!std::isfinite(v))
            return std::string("a height is not a number");
    for (double v : {e.height_deg, e.top_loading_deg, e.upper_height_deg, e.upper_top_loading_deg})
        if (v > max_height_deg)
            return "a height (" + degrees_text(v) + ") is beyond " + degrees_text(max_height_deg) +
                   ", a wavelength";
    if (!(e.height_deg > 0.0))
        return (sectioned ? "the lower section's height A ("
                : loaded  ? "the height A ("
                          : "the height G (") +
               degrees_text(e.height_deg) + ") is not above 0";
    if (loaded && e.top_loading_deg < 0.0)
        return "the top loading B (" + degrees_text(e.top_loading_deg) + ") is below 0";
    if (sectioned && !(e.upper_height_deg > e.height_deg))
        return "the upper section's height C (" + degrees_text(e.upper_height_deg) +
               ") is not above the lower section's A (" + degrees_text(e.height_deg) + ")";
    if (sectioned && e.upper_top_loading_deg < 0.0)
        return "the upper section's top loading D (" + degrees_text(e.upper_top_loading_deg) +
               ") is below 0";
    // Only now are the characteristic's constants defined; its current must radiate horizontally.
    const vertical_characteristic f(e);
    if (!(std::fabs(f.horizontal_field_per_ampere()) >= field_per_ampere * least_horizon_numerator))
        return "its sinusoidal current radiates no field in the horizontal plane (apparent height " +
               degrees_text(apparent_height_deg(e)) + ")";
    return std::nullopt;
}

vertical_characteristic::vertical_characteristic(const element& e)
{
    sectionalized_ = e.kind == element_kind::sectionalized;
    a_ = radians(e.height_deg);
    const double b = e.kind == element_kind::typical ? 0.0 : radians(e.top_loading_deg);
    const double g = a_ + b;
    cos_b_ = std::cos(b), sin_b_ = std::sin(b), cos_g_ = std::cos(g);
    c_ = cos_d_ = sin_d_ = cos_dp_ = sin_dp_ = 0.0;
    // The current where its loss is lumped, relative to I0: over the lower part the current runs
    // as sin(G - z), its argument from G at the base down to B at z = A.
    double relative_loss_current = 0.0;
    if (sectionalized_) {
        c_ = radians(e.upper_height_deg);
        const double d = radians(e.upper_top_loading_deg);
        const double h = c_ + d, dp = h - a_;
        cos_d_ = std::cos(d), sin_d_ = std::sin(d), cos_dp_ = std::cos(dp), sin_dp_ = std::sin(dp);
        horizon_ = sin_dp_ * (cos_b_ - cos_g_) + sin_b_ * (cos_d_ - cos_dp_);
        // The upper section's current sin B sin(H - z) has its argument from D' down to D.
        relative_loss_current = h < M_PI / 2.0 ? std::fabs(sin_dp_ * std::sin(g))
                                               : std::max(std::fabs(sin_dp_) * largest_abs_sine(b, g),
                                                          std::fabs(sin_b_) * largest_abs_sine(d, dp));
    } else {
        horizon_ = cos_b_ - cos_g_;
        relative_loss_current = g < M_PI / 2.0 ? std::fabs(std::sin(g)) : largest_abs_sine(b, g);
    }
    // The horizontal field of I0 is field_per_ampere * I0 * horizon_.
    loss_current_per_field_ = std::fabs(horizon_) > 0.0
                                  ? relative_loss_current / (field_per_ampere * std::fabs(horizon_))
                                  : HUGE_VAL;
}

double vertical_characteristic::numerator(double s) const
{
    const double as = a_ * s;
    if (!sectionalized_)
        return cos_b_ * std::cos(as) - s * sin_b_ * std::sin(as) - cos_g_;
    const double cs = c_ * s;
    return sin_dp_ * (cos_b_ * std::cos(as) - cos_g_) +
           sin_b_ * (cos_d_ * std::cos(cs) - s * sin_d_ * std::sin(cs) - cos_dp_ * std::cos(as));
}

double vertical_characteristic::at(double s, double c) const
{
    // At the zenith both numerator and cos theta vanish; the field's limit there is 0.
    if (!(c > 0.0))
        return 0.0;
    return numerator(s) / (horizon_ * c);
}

double vertical_characteristic::operator()(double elevation_deg) const
{
    if (elevation_deg >= 90.0)
        return 0.0;
    const double t = radians(elevation_deg);
    return at(std::sin(t), std::cos(t));
}

} // namespace array
