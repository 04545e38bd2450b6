// The theoretical and standard patterns, evaluated one elevation at a time.
#include "array/pattern.h"

#include "array/angles.h"

#include <algorithm>
#include <cmath>

namespace array {
namespace {

// Azimuths for the RMS: a degree apart, or a multiple of 360 that keeps the trapezoid rule exact
// for an array whose towers lie `widest` radians apart. The terms of the square's Fourier series
// beyond order n fall as the Bessel function J_n(widest), below a double's rounding once n
// exceeds widest by ten times its cube root and a margin.
// The count stops at a bound no array within the rule's bounds (max_spacing_deg) comes near, so
// that no conversion overflows however wide the towers stand.
int azimuths_for(double widest)
{
    constexpr double most_turns = 8.0;
    // Towers 7200 degrees apart are 125.7 radians, which gives about 196 orders: one turn, 360
    // azimuths. The bound is tested while the count is still a double, so an infinite one takes 8
    // turns and never reaches the cast.
    const double turns = std::ceil((widest + 10.0 * std::cbrt(widest) + 20.0) / 360.0);
    return 360 * int(turns <= most_turns ? std::max(1.0, turns) : most_turns);
}

// The greatest distance between two towers, in electrical degrees, or 0 for fewer than two.
// Spacings are from a common origin, so each pair is compared through north and east components:
// two towers at spacing 90 on bearings 0 and 180 stand 180 apart.
double widest_spacing(const std::vector<tower>& towers)
{
    double widest = 0.0;
    for (std::size_t i = 0; i < towers.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const double ti = radians(towers[i].orientation_deg),
                         tj = radians(towers[j].orientation_deg);
            const double north =
                towers[i].spacing_deg * std::cos(ti) - towers[j].spacing_deg * std::cos(tj);
            const double east =
                towers[i].spacing_deg * std::sin(ti) - towers[j].spacing_deg * std::sin(tj);
            widest = std::max(widest, std::hypot(north, east));
        }
    return widest;
}

// The 0.0625 and 1.030776 of the rule's g(theta) for an element over half a wavelength.
constexpr double half_wave_floor_squared = 0.0625, half_wave_g_divisor = 1.030776;
constexpr double half_wave_deg = 180.0;

// A horizontal RMS below this share of the RSS is the rounding of a pattern that cancels.
constexpr double cancelled_share = 1e-9;

// The rule's Q: a fraction of the RSS, or a floor that grows with the power.
constexpr double q_fraction_of_rss = 0.025, q_per_root_kw = 10.0;

} // namespace

// Numbers towers from 1, while i counts from 0. An index past the end still gives a number,
// without a label.
std::string tower_name(const std::vector<tower>& towers, std::size_t i)
{
    std::string name = "tower " + std::to_string(i + 1);
    if (i < towers.size() && !towers[i].label.empty())
        name += " (" + towers[i].label + ")";
    return name;
}

// A power of two that brings the largest ratio into 1 to 2, so squares of ratios near 1e200 or
// 1e-200 neither overflow nor vanish. Being a power of two, it shifts the exponent and leaves the
// digits alone. A largest ratio of 3 gives 0.5, and so 1.5; with no positive finite ratio the
// scale is 1.
double ratio_scale(const std::vector<tower>& towers)
{
    double largest = 0.0;
    for (const tower& t : towers)
        largest = std::max(largest, t.field_ratio);
    return largest > 0.0 && std::isfinite(largest) ? std::ldexp(1.0, -std::ilogb(largest)) : 1.0;
}

std::vector<tower> scaled_ratios(std::vector<tower> towers, double scale)
{
    for (tower& t : towers)
        t.field_ratio *= scale;
    return towers;
}

std::optional<std::string> fault(const std::vector<tower>& towers)
{
    if (towers.empty())
        return std::string("the array has no towers");
    bool radiates = false;
    for (std::size_t i = 0; i < towers.size(); ++i) {
        const tower& t = towers[i];
        // The order of the tests matters: a NaN would pass every comparison below, so finiteness
        // comes first. Only the first reason found for a tower is kept.
        std::optional<std::string> why;
        if (!std::isfinite(t.field_ratio) || !std::isfinite(t.phase_deg) ||
            !std::isfinite(t.spacing_deg) || !std::isfinite(t.orientation_deg))
            why = "a value is not a number";
        else if (t.field_ratio < 0.0)
            why = "the field ratio is below 0";
        else if (t.spacing_deg < 0.0)
            why = "the spacing is below 0";
        else if (t.spacing_deg > max_spacing_deg)
            why = "the spacing is beyond " + std::to_string(int(max_spacing_deg)) +
                  " degrees (ten wavelengths)";
        else if (std::fabs(t.phase_deg) > max_phase_deg)
            why = "the phase is beyond " + std::to_string(int(max_phase_deg)) + " degrees either way";
        else
            why = fault(t.el);
        // Stops at the first faulty tower, so the pattern built further down has only sound
        // elements, as vertical_characteristic requires.
        if (why)
            return tower_name(towers, i) + ": " + *why;
        // A ratio of 0 is allowed for single towers as long as another one radiates.
        radiates = radiates || t.field_ratio > 0.0;
    }
    if (!radiates)
        return std::string("every tower's field ratio is 0");
    double largest = 0.0;
    for (const tower& t : towers)
        largest = std::max(largest, t.field_ratio);
    if (largest > max_field_ratio || largest < 1.0 / max_field_ratio)
        return std::string("the largest field ratio is outside 1e-200 to 1e200: the ratios are "
                           "relative, write them near 1");
    // The cancellation test compares two fields that scale alike, so scaling changes its numbers
    // but not its outcome.
    const double scale = ratio_scale(towers);
    // Towers that stand together in opposite phase cancel: no k gives such a pattern an RMS.
    const std::vector<tower> scaled = scaled_ratios(towers, scale);
    double sum_of_squares = 0.0;
    for (const tower& t : scaled)
        sum_of_squares += t.field_ratio * t.field_ratio;
    // With k at 1 the RMS and the root of the sum are in the same unit. Two equal towers at one
    // spot, phased 0 and 180, leave only rounding, far below the 1.4e-9 allowed for ratios of 1.
    // The negated form refuses a NaN too.
    if (!(theoretical_pattern(scaled, 1.0).rms(0.0) > cancelled_share * std::sqrt(sum_of_squares)))
        return std::string("the towers' fields cancel in the horizontal plane");
    return std::nullopt;
}

double theoretical_cut::square(double cos_az, double sin_az) const
{
    double re = 0.0, im = 0.0;
    for (const term& t : terms_) {
        // The position terms project the tower on the azimuth, giving its phase lead in radians. A
        // tower 90 degrees due north with phase -90 is in step with one at the origin towards
        // north (90 - 90 = 0) and opposed to it towards south (-90 - 90 = -180).
        const double phase = t.phase + t.north * cos_az + t.east * sin_az;
        re += t.amplitude * std::cos(phase);
        im += t.amplitude * std::sin(phase);
    }
    return re * re + im * im;
}

double theoretical_cut::field(double azimuth_deg) const
{
    const double az = radians(azimuth_deg);
    return std::sqrt(square(std::cos(az), std::sin(az)));
}

double theoretical_cut::mean_square() const
{
    double sum = 0.0;
    // Equal steps round the circle, without 360 itself, which would count north twice.
    for (int i = 0; i < azimuths_; ++i) {
        const double az = 2.0 * M_PI * i / azimuths_;
        sum += square(std::cos(az), std::sin(az));
    }
    return sum / azimuths_;
}

double theoretical_cut::rms() const { return std::sqrt(mean_square()); }

// The parameter has been moved from, so widest_spacing reads the member; towers_ must therefore be
// initialised before widest_spacing_deg_.
theoretical_pattern::theoretical_pattern(std::vector<tower> towers, double k)
    : towers_(std::move(towers)), k_(k), widest_spacing_deg_(widest_spacing(towers_))
{
    // One characteristic for each tower in the same order, because at_elevation pairs the two
    // vectors by index.
    characteristics_.reserve(towers_.size());
    for (const tower& t : towers_)
        characteristics_.emplace_back(t.el);
    azimuths_ = azimuths_for(radians(widest_spacing_deg_));
}

double theoretical_pattern::e_rss() const
{
    // The scale is divided out again after the root. Ratios 3 and 4 become 0.75 and 1, whose root
    // sum is 1.25, and 1.25 / 0.25 gives 5 before k is applied.
    const double scale = ratio_scale(towers_);
    double sum = 0.0;
    for (const tower& t : towers_)
        sum += (t.field_ratio * scale) * (t.field_ratio * scale);
    return k_ * (std::sqrt(sum) / scale);
}

theoretical_cut theoretical_pattern::at_elevation(double elevation_deg) const
{
    theoretical_cut cut;
    cut.elevation_deg_ = elevation_deg;
    cut.azimuths_ = azimuths_;
    const double el = radians(elevation_deg);
    // The cosine of 90 degrees in doubles is a tiny number and not 0; setting it to 0 lets the
    // characteristic return its zenith limit instead of dividing by that remainder.
    const double s = std::sin(el), c = elevation_deg >= 90.0 ? 0.0 : std::cos(el);
    cut.terms_.reserve(towers_.size());
    for (std::size_t i = 0; i < towers_.size(); ++i) {
        const tower& t = towers_[i];
        // Seen from an elevation, the path difference between towers shrinks with its cosine, so
        // at the zenith only the phases remain.
        const double along = radians(t.spacing_deg) * c, bearing = radians(t.orientation_deg);
        cut.terms_.push_back({k_ * t.field_ratio * characteristics_[i].at(s, c), radians(t.phase_deg),
                              along * std::cos(bearing), along * std::sin(bearing)});
    }
    return cut;
}

double theoretical_pattern::field(double azimuth_deg, double elevation_deg) const
{
    return at_elevation(elevation_deg).field(azimuth_deg);
}

double theoretical_pattern::rms(double elevation_deg) const { return at_elevation(elevation_deg).rms(); }

g_characteristic::g_characteristic(const std::vector<tower>& towers)
{
    // Without towers f_ stays empty, and g is then 1 at every elevation.
    if (towers.empty())
        return;
    // The comparison is strict, so among equally short towers the first is kept.
    for (std::size_t i = 1; i < towers.size(); ++i)
        if (apparent_height_deg(towers[i].el) < apparent_height_deg(towers[shortest_].el))
            shortest_ = i;
    // Exactly 180 degrees still uses plain f.
    over_half_wave_ = apparent_height_deg(towers[shortest_].el) > half_wave_deg;
    f_.emplace(towers[shortest_].el);
}

double g_characteristic::operator()(double elevation_deg) const
{
    if (!f_)
        return 1.0;
    const double f = (*f_)(elevation_deg);
    // The divisor brings g back to 1 at the horizon, where f is 1 and the root of 1.0625 is
    // 1.030776. At the zenith f is 0 and g stays near 0.2425, so Q does not vanish there.
    return over_half_wave_ ? std::sqrt(f * f + half_wave_floor_squared) / half_wave_g_divisor : f;
}

double standard_q_at_horizon(double e_rss, double nominal_power_kw)
{
    // Powers under 1 kW count as 1 kW, so the floor is at least 10. At 5 kW the floor is 22.4: an
    // RSS of 500 gives 12.5 and takes the floor, an RSS of 1000 gives 25 and exceeds it.
    return std::max(q_fraction_of_rss * e_rss,
                    q_per_root_kw * std::sqrt(std::max(nominal_power_kw, 1.0)));
}

double standard_cut::field(double azimuth_deg) const
{
    // Q joins the theoretical field in quadrature, so it fills the nulls while hardly raising the
    // lobes.
    return standard_factor * std::hypot(theoretical_.field(azimuth_deg), q_);
}

double standard_cut::mean_square() const
{
    // Q is the same at every azimuth of a cut, so its square adds directly to the theoretical mean
    // square and needs no second sampling.
    return standard_factor * standard_factor * (theoretical_.mean_square() + q_ * q_);
}

double standard_cut::rms() const { return std::sqrt(mean_square()); }

// A given Q replaces the formula outright, even when smaller, and q_given_ records that. Both the
// formula and g_ read theoretical_, so it must be initialised before them.
standard_pattern::standard_pattern(theoretical_pattern theoretical, double nominal_power_kw,
                                   std::optional<double> q_at_horizon)
    : theoretical_(std::move(theoretical)), power_kw_(nominal_power_kw),
      q_horizon_(q_at_horizon ? *q_at_horizon
                              : standard_q_at_horizon(theoretical_.e_rss(), nominal_power_kw)),
      q_given_(q_at_horizon.has_value()), g_(theoretical_.towers())
{
}

standard_cut standard_pattern::at_elevation(double elevation_deg) const
{
    standard_cut cut;
    cut.theoretical_ = theoretical_.at_elevation(elevation_deg);
    cut.q_ = q(elevation_deg);
    return cut;
}

double standard_pattern::field(double azimuth_deg, double elevation_deg) const
{
    return at_elevation(elevation_deg).field(azimuth_deg);
}

double standard_pattern::rms(double elevation_deg) const { return at_elevation(elevation_deg).rms(); }

} // namespace array
