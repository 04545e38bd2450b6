// The ground wave of a vertical antenna at the surface of a smooth, uniformly conducting
// spherical earth, vertical polarisation. A ground is what depends only on the frequency and the
// ground constants (the surface impedance, the roots of the residue series); it is made once and
// asked for any number of distances, so a sweep over distance costs only the per-distance work.
// The field at a distance d of a station whose inverse-distance field at 1 km is E1 is
// E1 * attenuation(d) / d.
#pragma once

#include <optional>

namespace groundwave {

// The effective earth radius the Commission's curves are drawn for: 4/3 of 6370 km.
constexpr double effective_earth_radius_km = 4.0 / 3.0 * 6370.0;

// The domain of the model.
constexpr double min_freq_mhz = 0.54, max_freq_mhz = 1.70;
constexpr double min_distance_km = 0.1, max_distance_km = 5000.0;
constexpr double min_conductivity_ms_m = 0.1, max_conductivity_ms_m = 5000.0;
constexpr double min_permittivity = 1.0, max_permittivity = 80.0;

class ground {
public:
    // freq in MHz, conductivity in mS/m, relative permittivity; all within the domain.
    ground(double freq_mhz, double conductivity_ms_m, double permittivity,
           double earth_radius_km = effective_earth_radius_km);

    double freq_mhz() const { return freq_mhz_; }
    double conductivity_ms_m() const { return sigma_; }
    double permittivity() const { return eps_; }

    // |A(d)|: the ground wave's field relative to the inverse-distance field at d km (1 over a
    // perfect conductor at short range); finite and >= 0 for d in the domain.
    double attenuation(double distance_km) const;
    // The field in mV/m at d km of a station with inverse-distance field e1 mV/m at 1 km.
    double field(double e1_mv_m, double distance_km) const;

private:
    double freq_mhz_, sigma_, eps_, radius_km_;
};

// The least distance in km at which the field of a station with inverse-distance field e1 mV/m at
// 1 km first falls to value mV/m; empty when it is still above it at max_distance_km. A value at
// or above the field at min_distance_km gives min_distance_km.
std::optional<double> contour_km(const ground& g, double e1_mv_m, double value_mv_m);

} // namespace groundwave
