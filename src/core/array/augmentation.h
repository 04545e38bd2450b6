// The augmented standard pattern of 47 CFR 73.152, the "modified standard pattern": within half
// the span S of an augmentation's central azimuth the pattern is raised to
//
//   E_aug = sqrt(E^2 + A [g(theta) cos(180 D_A / S)]^2),   A = FIELD^2 - E(AZ, 0)^2,
//
// D_A the angle from the central azimuth AZ, E the pattern before the augmentation and FIELD the
// augmented field asked at AZ in the horizontal plane. Augmentations are applied in ascending
// central azimuth, each on the result of those before it; spans may overlap and may cross north.
//
// Every augmentation adds its own term to the square of the field, so the mean square over
// azimuth is the standard pattern's plus, for each augmentation, the mean of its term, which is
// A g(theta)^2 S / 720 exactly (cos^2 over a span S averages a half, over the 360 degrees).
#pragma once

#include "array/pattern.h"

#include <optional>
#include <string>
#include <vector>

namespace array {

struct augmentation {
    double azimuth_deg; // AZ, the central azimuth, degrees true
    double span_deg;    // S, the whole span
    double field_mv_m;  // the augmented field at AZ in the horizontal plane
};

// "110:40:1300", the augmentation as the option writes it.
std::string augmentation_name(const augmentation& a);

// What makes an augmentation unusable in itself (a span of 0 or over 360 degrees, a field not
// above 0), in words naming it; empty when it is sound.
std::optional<std::string> fault(const augmentation& a);

// An augmentation as applied: with its A, from the pattern before it.
struct applied_augmentation {
    augmentation given;
    double a; // A, (mV/m)^2

    // Its term in the square of the field, over g(theta)^2, at an azimuth.
    double term(double azimuth_deg) const;
};

struct augmentation_result;
augmentation_result augment(const standard_pattern& standard, std::vector<augmentation> augmentations);

// The augmented pattern at one elevation.
class augmented_cut {
public:
    double elevation_deg() const { return standard_.elevation_deg(); }
    double field(double azimuth_deg) const;
    double standard_field(double azimuth_deg) const { return standard_.field(azimuth_deg); }
    double mean_square() const;
    double rms() const;
    const standard_cut& standard() const { return standard_; }

private:
    friend class augmented_pattern;
    friend augmentation_result augment(const standard_pattern&, std::vector<augmentation>);
    standard_cut standard_;
    double g_squared_ = 1.0;
    std::vector<applied_augmentation> applied_;
};

class augmented_pattern {
public:
    const standard_pattern& standard() const { return standard_; }
    // In the order applied: ascending central azimuth.
    const std::vector<applied_augmentation>& augmentations() const { return applied_; }

    augmented_cut at_elevation(double elevation_deg) const;
    double field(double azimuth_deg, double elevation_deg) const;
    double rms(double elevation_deg) const;

private:
    friend augmentation_result augment(const standard_pattern&, std::vector<augmentation>);
    explicit augmented_pattern(const standard_pattern& s) : standard_(s) {}
    standard_pattern standard_;
    std::vector<applied_augmentation> applied_;
};

// The pattern, or why not: the first augmentation whose field is not above the pattern it is
// applied to at its central azimuth is refused, naming it.
struct augmentation_result {
    std::optional<augmented_pattern> pattern;
    std::string refusal;
};

// Applies the augmentations to the standard pattern; each must be sound (no fault).
augmentation_result augment(const standard_pattern& standard, std::vector<augmentation> augmentations);

} // namespace array
