// The ground wave of a vertical antenna at the surface of a smooth, uniformly conducting
// spherical earth, vertical polarisation. A ground is what depends only on the frequency and the
// ground constants (the surface impedance, the roots of the residue series); it is made once and
// asked for any number of distances, so a sweep over distance costs only the per-distance work.
// The field at a distance d of a station whose inverse-distance field at 1 km is E1 is
// E1 * attenuation(d) / d.
//
// Two methods cover the distances, each where it holds: near the station the Sommerfeld-Norton
// flat-earth attenuation with Wait's first-order correction for the earth's curvature; farther
// out the residue series over the sphere (van der Pol and Bremmer). They are joined around
// 45 / f_MHz^(1/3) km, where both hold, by a blend of their levels in dB over a short stretch,
// so the field has no step.
#pragma once

#include "units/measures.h"

#include <complex>
#include <optional>
#include <vector>

namespace groundwave {

// The effective earth radius the Commission's curves are drawn for: 4/3 of 6370 km.
constexpr double effective_earth_radius_km = 4.0 / 3.0 * 6370.0;

// The domain of the model: the AM band, and these.
constexpr double min_freq_mhz = units::am_band_mhz.low, max_freq_mhz = units::am_band_mhz.high;
constexpr double min_distance_km = 0.1, max_distance_km = 5000.0;
constexpr double min_conductivity_ms_m = 0.1, max_conductivity_ms_m = 5000.0;
constexpr double min_permittivity = 1.0, max_permittivity = 80.0;
constexpr units::value_range distance_range_km{min_distance_km, max_distance_km};
constexpr units::value_range conductivity_range_ms_m{min_conductivity_ms_m, max_conductivity_ms_m};
constexpr units::value_range permittivity_range{min_permittivity, max_permittivity};

// The ground constants of sea water the Commission's curves use, and the permittivity of their
// land curves.
constexpr double sea_conductivity_ms_m = 5000.0, sea_permittivity = 80.0;
constexpr double land_permittivity = 15.0;

class ground {
public:
    // freq in MHz, conductivity in mS/m, relative permittivity; all within the domain.
    ground(double freq_mhz, double conductivity_ms_m, double permittivity,
           double earth_radius_km = effective_earth_radius_km);

    double freq_mhz() const { return freq_mhz_; }
    double conductivity_ms_m() const { return sigma_; }
    double permittivity() const { return eps_; }
    double earth_radius_km() const { return radius_km_; }

    // |A(d)|: the ground wave's field relative to the inverse-distance field at d km (1 over a
    // perfect conductor at short range); finite and >= 0 for d in the domain.
    double attenuation(double distance_km) const;
    // The field in mV/m at d km of a station with inverse-distance field e1 mV/m at 1 km.
    double field(double e1_mv_m, double distance_km) const;

    // The two methods and their join, for tests and for looking.
    double flat_earth_attenuation(double distance_km) const; // with the curvature correction
    double residue_attenuation(double distance_km) const;
    double join_km() const { return join_km_; }
    // Below blend_start_km the flat earth alone, above blend_end_km the residue series alone.
    double blend_start_km() const;
    double blend_end_km() const;

    // Norton's numerical distance, complex: p exp(-j b) with p his numerical distance and b his
    // phase constant.
    std::complex<double> numerical_distance(double distance_km) const;
    // The normalised surface impedance for vertical polarisation, sqrt(eps' - 1) / eps'.
    std::complex<double> surface_impedance() const { return delta_; }
    // The impedance term of the residue series, -j (k a / 2)^(1/3) times the surface impedance.
    std::complex<double> impedance_term() const { return q_; }
    const std::vector<std::complex<double>>& roots() const { return roots_; }

private:
    double freq_mhz_, sigma_, eps_, radius_km_;
    double wavenumber_per_km_; // k = 2 pi / lambda
    double distance_scale_;    // (k a / 2)^(1/3) / a: km to the sphere's x
    std::complex<double> delta_, q_;
    std::complex<double> curvature_factor_; // 1 / (4 q^3) of Wait's correction
    double join_km_;
    std::vector<std::complex<double>> roots_;        // enough for the blend's start
    std::vector<std::complex<double>> root_weights_; // 1 / (t_s - q^2)
};

// The least distance in km at which the field of a station with inverse-distance field e1 mV/m at
// 1 km first falls to value mV/m; empty when it is still above it at max_distance_km. A value at
// or above the field at min_distance_km gives min_distance_km.
std::optional<double> contour_km(const ground& g, double e1_mv_m, double value_mv_m);

// Whether the contour of value mV/m lies nearer than min_distance_km, where the model places no
// distance: the field there is already below the value, and a map has no line to draw for it.
bool nearer_than_reach(const ground& g, double e1_mv_m, double value_mv_m);

// The ground wave's loss in dB, 20 log10 |A|, of the attenuation |A| (a field relative to the
// inverse-distance field at its distance): 0 over a perfect conductor at short range.
double attenuation_db(double attenuation);
// |A| of a field of field_mv_m at distance_km from a station whose inverse-distance field at
// 1 km is e1_mv_m.
double attenuation_of_field(double field_mv_m, double e1_mv_m, double distance_km);

// The distance in km, between from_km and to_km, at which the field first falls to value mV/m;
// empty when it is still above it at to_km, from_km when it is already at or below it there.
// contour_km over the model's distances. A mixed path also asks for distances nearer than the
// model's nearest (an equivalent distance just past a boundary), where the flat-earth
// attenuation holds and goes to 1 at the station.
std::optional<double> distance_of_field(const ground& g, double e1_mv_m, double value_mv_m,
                                        double from_km, double to_km);

} // namespace groundwave
