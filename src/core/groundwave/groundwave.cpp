// The ground wave over a smooth sphere, from the published theory (K. A. Norton, Proc. IRE 1936
// and 1937; H. Bremmer, Terrestrial Radio Waves, 1949; J. R. Wait; R. P. Eckert, FCC/OETR 86-1,
// Appendix A; L. A. DeMinco, NTIA Report 99-368; ITU-R P.368), with time taken as exp(j omega t).
//
// The ground is the complex relative permittivity eps' = eps - j sigma / (omega eps0) and its
// normalised surface impedance Delta = sqrt(eps' - 1) / eps'. With k the wavenumber and a the
// earth's radius:
// - flat earth: the numerical distance p = -j k d Delta^2 / 2 and the Sommerfeld-Norton
//   attenuation F(p) = 1 - j sqrt(pi p) exp(-p) erfc(j sqrt(p)) = 1 - j sqrt(pi p) w(-sqrt(p)), with
//   Faddeeva's w; Wait's first-order correction for curvature adds
//   [1 - j sqrt(pi p) - (1 + 2p) F(p)] / (4 q^3), where q = -j (k a / 2)^(1/3) Delta;
// - sphere: with x = (k a / 2)^(1/3) d / a, the residue series
//   W = exp(-j pi / 4) sqrt(pi x) sum_s exp(-j x t_s) / (t_s - q^2), over the roots of
//   w'(t) = q w(t) (residue_roots.h).
// The series converges slowly near the station, the correction fails far from it. They are joined
// at 45 / f_MHz^(1/3) km (x about 0.24 at any frequency), where they agree within 0.04 dB, by a
// smooth blend of their levels in dB over 10 % of the distance each side. The distance 73.184(c)
// gives for the plane-earth curves, 80 / f_MHz^(1/3) km, is too far for the correction: there it
// is 0.14 dB from the converged series over 5 mS/m.
#include "groundwave/groundwave.h"

#include "groundwave/faddeeva.h"
#include "groundwave/falling_root.h"
#include "groundwave/residue_roots.h"

#include <algorithm>
#include <cmath>

namespace groundwave {

namespace {

using cplx = std::complex<double>;
const cplx j(0.0, 1.0);

// The speed of light in vacuum, km per microsecond: lambda = c / f_MHz. The charts' height
// conversion (antenna/antenna.h) keeps the rule's rounded 299.7 m per microsecond, so that the
// charts read as they always have; the ground wave is physics, and takes the exact value.
constexpr double speed_of_light_km_per_us = 0.299792458;
constexpr double vacuum_permittivity = 8.8541878128e-12; // F/m

// The join at 1 MHz (it scales as f^(-1/3), with the sphere's distance unit), and the blend's
// half-width as a factor on distance each side of it.
constexpr double join_km_at_1_mhz = 45.0;
constexpr double blend_factor = 1.1;

// A residue term whose exponential is below this (against an attenuation of order 1e-3 or more
// at the join, and a weight 1 / (t_s - q^2) far below 1 there) no longer matters.
constexpr double negligible_term = 1e-8;
constexpr int max_roots = 400;

// 0 below the blend, 1 above it, and a smooth step between in log distance.
double residue_weight(double distance_km, double join_km)
{
    const double u = std::log(distance_km / join_km) / std::log(blend_factor); // -1 .. 1
    if (u <= -1.0)
        return 0.0;
    if (u >= 1.0)
        return 1.0;
    const double s = 0.5 * (u + 1.0);
    return s * s * (3.0 - 2.0 * s);
}

} // namespace

ground::ground(double freq_mhz, double conductivity_ms_m, double permittivity, double earth_radius_km)
    : freq_mhz_(freq_mhz), sigma_(conductivity_ms_m), eps_(permittivity), radius_km_(earth_radius_km)
{
    const double lambda_km = speed_of_light_km_per_us / freq_mhz;
    wavenumber_per_km_ = 2.0 * M_PI / lambda_km;
    const double loss =
        (conductivity_ms_m / 1000.0) / (2.0 * M_PI * freq_mhz * 1e6 * vacuum_permittivity);
    const cplx eps_complex(permittivity, -loss);
    delta_ = std::sqrt(eps_complex - 1.0) / eps_complex;
    const double nu = std::cbrt(wavenumber_per_km_ * earth_radius_km / 2.0);
    distance_scale_ = nu / earth_radius_km;
    q_ = -j * nu * delta_;
    curvature_factor_ = 1.0 / (4.0 * q_ * q_ * q_);
    join_km_ = join_km_at_1_mhz / std::cbrt(freq_mhz);

    // As many roots as make a term at the blend's start negligible: the terms fall as
    // exp(x Im t_s), and Im t_s = -|t_s| sin(pi / 3) with |t_s| near |a_s| (10.4.94).
    const double x_start = distance_scale_ * blend_start_km();
    const double least_root = std::log(1.0 / negligible_term) / (x_start * std::sin(M_PI / 3.0));
    const int count =
        std::clamp(int(std::ceil((std::pow(least_root, 1.5) * 8.0 / (3.0 * M_PI) + 1.0) / 4.0)), 1,
                   max_roots);
    roots_ = residue_roots(q_, count);
    const cplx q2 = q_ * q_;
    for (const cplx& t : roots_)
        root_weights_.push_back(1.0 / (t - q2));
}

double ground::blend_start_km() const { return join_km_ / blend_factor; }
double ground::blend_end_km() const { return join_km_ * blend_factor; }

cplx ground::numerical_distance(double distance_km) const
{
    return -j * wavenumber_per_km_ * distance_km * delta_ * delta_ / 2.0;
}

double ground::flat_earth_attenuation(double distance_km) const
{
    const cplx p = numerical_distance(distance_km);
    const cplx root_pi_p = std::sqrt(M_PI * p);
    const cplx f = 1.0 - j * root_pi_p * faddeeva(-std::sqrt(p));
    const cplx curvature = (1.0 - j * root_pi_p - (1.0 + 2.0 * p) * f) * curvature_factor_;
    return std::abs(f + curvature);
}

double ground::residue_attenuation(double distance_km) const
{
    // exp(-j x t) as exp(x Im t) times a turn of -x Re t: a real exponential and a sine and
    // cosine cost less than a complex exponential, and the series near the join runs to two
    // hundred terms.
    const double x = distance_scale_ * distance_km;
    double re = 0.0, im = 0.0;
    for (std::size_t s = 0; s < roots_.size(); ++s) {
        const double size = std::exp(x * roots_[s].imag());
        const double turn = x * roots_[s].real();
        const double c = size * std::cos(turn), sn = -size * std::sin(turn);
        const cplx& w = root_weights_[s];
        const double term_re = c * w.real() - sn * w.imag(), term_im = c * w.imag() + sn * w.real();
        re += term_re;
        im += term_im;
        // The terms fall at least as fast as exp(x Im t_s), which falls with s; one of 1e-7 of
        // the sum is 1e-6 dB.
        if (std::abs(term_re) + std::abs(term_im) < 1e-7 * (std::abs(re) + std::abs(im)))
            break;
    }
    return std::sqrt(M_PI * x) * std::hypot(re, im);
}

double ground::attenuation(double distance_km) const
{
    const double w = residue_weight(distance_km, join_km_);
    if (w <= 0.0)
        return flat_earth_attenuation(distance_km);
    if (w >= 1.0)
        return residue_attenuation(distance_km);
    const double flat = flat_earth_attenuation(distance_km), sphere = residue_attenuation(distance_km);
    return std::exp((1.0 - w) * std::log(flat) + w * std::log(sphere));
}

double ground::field(double e1_mv_m, double distance_km) const
{
    return e1_mv_m * attenuation(distance_km) / distance_km;
}

std::optional<double> contour_km(const ground& g, double e1_mv_m, double value_mv_m)
{
    return distance_of_field(g, e1_mv_m, value_mv_m, min_distance_km, max_distance_km);
}

bool nearer_than_reach(const ground& g, double e1_mv_m, double value_mv_m)
{
    return value_mv_m > g.field(e1_mv_m, min_distance_km);
}

double attenuation_db(double attenuation) { return 20.0 * std::log10(attenuation); }

double attenuation_of_field(double field_mv_m, double e1_mv_m, double distance_km)
{
    return field_mv_m * distance_km / e1_mv_m;
}

std::optional<double> distance_of_field(const ground& g, double e1_mv_m, double value_mv_m,
                                        double from_km, double to_km)
{
    // The field falls with distance: the root of ln E(d) - ln V, bracketed in ln d.
    const double lo = std::log(from_km), hi = std::log(to_km);
    const double target = std::log(value_mv_m);
    auto excess = [&](double u) { return std::log(g.field(e1_mv_m, std::exp(u))) - target; };
    const double f_lo = excess(lo);
    if (f_lo <= 0.0)
        return from_km;
    const double f_hi = excess(hi);
    if (f_hi > 0.0)
        return std::nullopt;
    return std::exp(falling_root(excess, lo, f_lo, hi, f_hi));
}

} // namespace groundwave
