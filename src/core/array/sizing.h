// The size of a theoretical pattern, its multiplying constant k, and the limits 47 CFR
// 73.150(b)(1)(i) sets on its RMS in the horizontal plane: no greater than the nominal power
// allows, delivered to the array with a lumped loss of one ohm at each element's current loop
// (at its base when its apparent height is under 90 degrees), and no less than the class
// minimum of 73.189(b)(2) at that power.
//
// The power a pattern radiates is the integral of E_th^2 / eta0 over the hemisphere above a
// perfectly conducting ground. With E_th in mV/m at 1 km, E r is in volts, so the power in watts
// is (1 / eta0) times the integral of E_th^2 over the solid angle. Written over u = sin(theta),
// for which the solid angle is du dphi, it is (2 pi / eta0) times the integral over u from 0 to 1
// of the pattern's mean square over azimuth: that is smooth in u (each f(theta)^2 has its zero at
// the zenith in both numerator and denominator, and the azimuthal mean is even in cos(theta)),
// and Gauss-Legendre quadrature in u converges fast. Each element's current follows from its
// field by its sinusoidal distribution (array/element.h).
#pragma once

#include "array/pattern.h"

#include "antenna/station_classes.h"

#include <vector>

namespace array {

// The impedance of free space, mu0 c, ohms: a far field E radiates E^2 / eta0 per unit area.
constexpr double free_space_impedance_ohm = 376.730313668;
// The loss the rule lumps at each element's current loop or base.
constexpr double lumped_loss_ohm = 1.0;

// k that gives the towers a theoretical RMS of rms_mv_m in the horizontal plane.
double k_for_rms(const std::vector<tower>& towers, double rms_mv_m);

// The power in watts the pattern radiates over the hemisphere.
double radiated_power_w(const theoretical_pattern& pattern);

// The current in amperes at each element's lumped loss, for the pattern's k.
std::vector<double> loss_currents_a(const theoretical_pattern& pattern);

// The power in watts lost in the one-ohm resistances.
double loss_power_w(const theoretical_pattern& pattern);

struct power_sizing {
    double k;          // the largest k the power allows
    double rms_mv_m;   // the theoretical RMS in the horizontal plane at that k
    double radiated_w; // of the power delivered, radiated
    double loss_w;     // and lost in the lumped resistances
};

// The largest pattern the power delivered to the array allows.
power_sizing size_from_power(const std::vector<tower>& towers, double power_kw);

// The least theoretical RMS in the horizontal plane the rule allows a station of the class at the
// power: the class minimum at 1 kW times sqrt(power_kw).
double class_minimum_rms(antenna::station_class c, antenna::rule r, double power_kw);

// Whether a theoretical RMS lies between the class minimum and what the power allows, either
// bound counted as met (to the rounding of antenna/minimum.h).
bool rms_within(double rms_mv_m, double minimum_mv_m, double from_power_mv_m);

} // namespace array
