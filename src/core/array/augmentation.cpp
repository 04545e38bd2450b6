// The augmentations, applied in ascending central azimuth on the standard pattern.
#include "array/augmentation.h"

#include "array/angles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace array {
namespace {

// The mean over the circle of cos^2(180 D / S) within half the span S of the centre, 0 outside:
// the span's half, over 360 degrees.
double mean_of_term(const augmentation& a) { return a.span_deg / 720.0; }

// Folds an azimuth onto one turn from north, so that augment sorts by bearing and not by the
// number as typed: -10 counts as 350 and 370 as 10. The second step is needed because fmod keeps
// the sign of its first argument.
double compass(double azimuth_deg)
{
    const double az = std::fmod(azimuth_deg, 360.0);
    return az < 0.0 ? az + 360.0 : az;
}

} // namespace

std::string augmentation_name(const augmentation& a)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%g:%g:%g", a.azimuth_deg, a.span_deg, a.field_mv_m);
    return buf;
}

std::optional<std::string> fault(const augmentation& a)
{
    const std::string name = "augmentation " + augmentation_name(a) + ": ";
    if (!std::isfinite(a.azimuth_deg) || !std::isfinite(a.span_deg) || !std::isfinite(a.field_mv_m))
        return name + "a value is not a number";
    // A span over 360 would break mean_of_term: the bearing difference never exceeds 180 degrees,
    // so the term would be cut off before its cosine reached zero.
    if (!(a.span_deg > 0.0 && a.span_deg <= 360.0))
        return name + "the span is not above 0 and at most 360 degrees";
    if (!(a.field_mv_m > 0.0))
        return name + "the field is not above 0";
    return std::nullopt;
}

double applied_augmentation::term(double azimuth_deg) const
{
    // The difference is taken the short way round, so a span may cross north: from a centre at
    // 350, azimuth 10 is 20 degrees away.
    const double d = bearing_difference_deg(azimuth_deg, given.azimuth_deg);
    if (std::fabs(d) > given.span_deg / 2.0)
        return 0.0;
    // The cosine's argument runs from 0 at the centre to 90 degrees at the span's edge, so the
    // term falls to zero there without a step. With a span of 40, 10 degrees off centre gives
    // cos^2(45), half of A.
    const double c = std::cos(radians(180.0 * d / given.span_deg));
    return a * c * c;
}

double augmented_cut::field(double azimuth_deg) const
{
    const double s = standard_.field(azimuth_deg);
    double added = 0.0;
    for (const applied_augmentation& a : applied_)
        added += a.term(azimuth_deg);
    // The terms are kept as found in the horizontal plane; g squared carries their sum to this
    // cut's elevation.
    return std::sqrt(s * s + g_squared_ * added);
}

double augmented_cut::mean_square() const
{
    double added = 0.0;
    for (const applied_augmentation& a : applied_)
        added += a.a * mean_of_term(a.given);
    return standard_.mean_square() + g_squared_ * added;
}

double augmented_cut::rms() const { return std::sqrt(mean_square()); }

augmented_cut augmented_pattern::at_elevation(double elevation_deg) const
{
    augmented_cut cut;
    cut.standard_ = standard_.at_elevation(elevation_deg);
    const double g = standard_.g()(elevation_deg);
    cut.g_squared_ = g * g;
    cut.applied_ = applied_;
    return cut;
}

double augmented_pattern::field(double azimuth_deg, double elevation_deg) const
{
    return at_elevation(elevation_deg).field(azimuth_deg);
}

double augmented_pattern::rms(double elevation_deg) const { return at_elevation(elevation_deg).rms(); }

augmentation_result augment(const standard_pattern& standard, std::vector<augmentation> augmentations)
{
    // Equal bearings keep the order given, so the later of two must exceed the field the earlier
    // one asked.
    std::stable_sort(augmentations.begin(), augmentations.end(),
                     [](const augmentation& x, const augmentation& y) {
                         return compass(x.azimuth_deg) < compass(y.azimuth_deg);
                     });
    augmented_pattern pattern(standard);
    // This cut is the running pattern: each accepted term is pushed onto it, so the next field
    // before includes it.
    augmented_cut horizon = pattern.at_elevation(0.0);
    for (const augmentation& given : augmentations) {
        const double before = horizon.field(given.azimuth_deg);
        // The negated test keeps A above 0. With 500 before and 1300 asked, A is 1690000 - 250000
        // = 1440000.
        if (!(given.field_mv_m > before)) {
            char buf[160];
            std::snprintf(buf, sizeof buf,
                          ": its field, %g mV/m, is not above the pattern's %.2f mV/m at %g degrees",
                          given.field_mv_m, before, given.azimuth_deg);
            return {std::nullopt, "augmentation " + augmentation_name(given) + buf};
        }
        horizon.applied_.push_back({given, given.field_mv_m * given.field_mv_m - before * before});
    }
    pattern.applied_ = horizon.applied_;
    return {std::move(pattern), std::string()};
}

} // namespace array
