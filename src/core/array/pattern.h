// The patterns of a directional array, 47 CFR 73.150(b)(1): the theoretical pattern
//
//   E_th(phi, theta) = k | sum_i F_i f_i(theta) exp j(psi_i + S_i cos theta cos(phi_i - phi)) |
//
// and the standard pattern built on it, E_std = 1.05 sqrt(E_th^2 + Q^2), where
// Q = g(theta) max(0.025 E_rss, 10.0 sqrt(P_kW)) unless a Q at the horizon is given, E_rss =
// k sqrt(sum_i F_i^2), P_kW the nominal power (1 below 1 kW) and g(theta) the f(theta) of the
// shortest element, or sqrt(f^2 + 0.0625) / 1.030776 when that element is taller than 180 degrees.
// Fields are inverse-distance fields in mV/m at 1 km; phi the azimuth, degrees true; theta the
// elevation above the horizontal plane.
//
// A pattern is asked one elevation at a time: at_elevation(theta) computes each element's
// f(theta) and its phase terms once, and the cut it returns gives the field at any azimuth from
// those alone, without allocating. The RMS over azimuth of a cut is the mean of its squared
// field over equally spaced azimuths (the periodic trapezoid rule), one a degree or more for an
// array wide enough to need them: the square of the theoretical field is a trigonometric
// polynomial in the azimuth whose order is the array's largest spacing between two towers in
// radians times cos theta, and such a mean is exact for every order below the number of points.
#pragma once

#include "array/element.h"

#include <optional>
#include <string>
#include <vector>

namespace array {

struct tower {
    std::string label;            // carried into the exhibit
    double field_ratio = 1.0;     // F, the horizontal field relative to the reference
    double phase_deg = 0.0;       // psi, the electrical phase of its current, leading positive
    double spacing_deg = 0.0;     // S, electrical spacing from the array's reference point
    double orientation_deg = 0.0; // phi_i, its bearing from the reference point, degrees true
    element el;
};

// Where the rule's arrays end: a tower's spacing from the reference point, electrical degrees (ten
// wavelengths, some kilometres across the band, where an array's towers stand within a site), and
// its phase, within a turn either way as the Commission's records keep it. The counts of the
// pattern's integrals grow with the spacing and the height: beyond these bounds an array is a
// fault, and the counts stop at the bounds' own.
constexpr double max_spacing_deg = 3600.0;
constexpr double max_phase_deg = 360.0;

// What makes an array unusable, naming the tower by its place and label ("tower 2 (N): the
// height G (0 degrees) is not above 0"); empty when it is sound.
std::optional<std::string> fault(const std::vector<tower>& towers);

// Field ratios are relative: the power of two that brings the largest into [1, 2), and the towers
// with their ratios times it. The computations that square the ratios or size a pattern of k = 1
// work on these, so that ratios of 1e-154 or 1e154 neither underflow nor overflow and give the
// pattern of ratios near 1; being a power of two it changes no bit of the result, and k stays
// relative to the ratios as written.
double ratio_scale(const std::vector<tower>& towers);
std::vector<tower> scaled_ratios(std::vector<tower> towers, double scale);

// The bounds of an array's largest field ratio, max_field_ratio and its inverse: the ratios are
// relative, and beyond these k (the field of a ratio of 1) is past what a double holds.
constexpr double max_field_ratio = 1e200;

// The name of tower i in a message: "tower 2", or "tower 2 (N)" when it has a label.
std::string tower_name(const std::vector<tower>& towers, std::size_t i);

// The theoretical pattern at one elevation.
class theoretical_cut {
public:
    double elevation_deg() const { return elevation_deg_; }
    double field(double azimuth_deg) const;
    // The mean of the squared field over the azimuths, and its root.
    double mean_square() const;
    double rms() const;

private:
    friend class theoretical_pattern;
    struct term {
        double amplitude;   // k F_i f_i(theta)
        double phase;       // psi_i, radians
        double north, east; // S_i cos(theta) cos(phi_i), S_i cos(theta) sin(phi_i), radians
    };
    double square(double cos_az, double sin_az) const;

    double elevation_deg_ = 0.0;
    int azimuths_ = 360;
    std::vector<term> terms_;
};

class theoretical_pattern {
public:
    // The towers must be sound (no fault); k in mV/m at 1 km.
    theoretical_pattern(std::vector<tower> towers, double k);

    const std::vector<tower>& towers() const { return towers_; }
    const std::vector<vertical_characteristic>& characteristics() const { return characteristics_; }
    double k() const { return k_; }
    // The root sum square of the towers' horizontal fields, k sqrt(sum F_i^2).
    double e_rss() const;
    // The largest distance between two towers, electrical degrees.
    double widest_spacing_deg() const { return widest_spacing_deg_; }

    theoretical_cut at_elevation(double elevation_deg) const;
    double field(double azimuth_deg, double elevation_deg) const;
    double rms(double elevation_deg) const;

private:
    std::vector<tower> towers_;
    std::vector<vertical_characteristic> characteristics_;
    double k_;
    double widest_spacing_deg_;
    int azimuths_; // for the RMS
};

// The factor of the standard pattern over the root sum square of theoretical and Q.
constexpr double standard_factor = 1.05;

// g(theta) of an array: the vertical characteristic of its shortest element by apparent height,
// taken as sqrt(f^2 + 0.0625) / 1.030776 when that element is taller than 180 degrees.
class g_characteristic {
public:
    explicit g_characteristic(const std::vector<tower>& towers);
    double operator()(double elevation_deg) const;
    std::size_t shortest() const { return shortest_; } // the element it is taken from
    bool over_half_wave() const { return over_half_wave_; }

private:
    std::size_t shortest_ = 0;
    bool over_half_wave_ = false;
    std::optional<vertical_characteristic> f_;
};

// Q at the horizon by the rule: the greater of 0.025 E_rss and 10.0 sqrt(P_kW), the nominal
// power taken as 1 kW when it is less.
double standard_q_at_horizon(double e_rss, double nominal_power_kw);

// The standard pattern at one elevation.
class standard_cut {
public:
    double elevation_deg() const { return theoretical_.elevation_deg(); }
    double q() const { return q_; }
    double theoretical_field(double azimuth_deg) const { return theoretical_.field(azimuth_deg); }
    double field(double azimuth_deg) const;
    double mean_square() const;
    double rms() const;
    const theoretical_cut& theoretical() const { return theoretical_; }

private:
    friend class standard_pattern;
    theoretical_cut theoretical_;
    double q_ = 0.0;
};

class standard_pattern {
public:
    // Q at the horizon by the rule from the nominal power in kW, or the one given (a
    // non-standard Q, mV/m); either is scaled by g(theta) above the horizon.
    standard_pattern(theoretical_pattern theoretical, double nominal_power_kw,
                     std::optional<double> q_at_horizon = std::nullopt);

    const theoretical_pattern& theoretical() const { return theoretical_; }
    double nominal_power_kw() const { return power_kw_; }
    double q_at_horizon() const { return q_horizon_; }
    bool q_given() const { return q_given_; }
    const g_characteristic& g() const { return g_; }
    double q(double elevation_deg) const { return q_horizon_ * g_(elevation_deg); }

    standard_cut at_elevation(double elevation_deg) const;
    double field(double azimuth_deg, double elevation_deg) const;
    double rms(double elevation_deg) const;

private:
    theoretical_pattern theoretical_;
    double power_kw_;
    double q_horizon_;
    bool q_given_;
    g_characteristic g_;
};

} // namespace array
