// Ai and Ai' from the Maclaurin series inside |z| < 6 and from the asymptotic expansions outside
// it: at |z| = 6 the series loses about four digits to cancellation (eight on the positive axis,
// where Ai is small against its terms) and the expansions' least term is below 1e-9 of the sum,
// so both keep the roots' Newton steps well under the model's needs (the errors measured are in
// airy.h). The zeros are the published values for the first ten and the asymptotic formulas of
// Abramowitz and Stegun 10.4.94-10.4.95 beyond, which are good to 1e-9 there.
#include "groundwave/airy.h"
#include "groundwave/reciprocal.h"

#include <cmath>

namespace groundwave {

namespace {

using cplx = std::complex<double>;

constexpr double series_radius = 6.0;
constexpr double ai_at_0 = 0.355028053887817239;             // Ai(0) = 1 / (3^(2/3) Gamma(2/3))
constexpr double minus_ai_prime_at_0 = 0.258819403792806798; // -Ai'(0) = 1 / (3^(1/3) Gamma(1/3))

// |re| + |im|: a size for convergence tests, without hypot's cost.
double l1(cplx z) { return std::abs(z.real()) + std::abs(z.imag()); }


airy_pair maclaurin(cplx z)
{
    const cplx z3 = z * z * z;
    // f, g and their derivatives term by term; each term from the last by one ratio.
    cplx f = 1.0, g = z, df = 0.0, dg = 1.0;
    cplx f_term = 1.0, g_term = z, df_term = z * z / 2.0, dg_term = 1.0;
    df = df_term;
    for (int k = 1; k < 200; ++k) {
        const double k3 = 3.0 * k;
        f_term *= z3 / ((k3 - 1.0) * k3);
        g_term *= z3 / (k3 * (k3 + 1.0));
        dg_term *= z3 / ((k3 - 2.0) * k3);
        f += f_term;
        g += g_term;
        dg += dg_term;
        if (k > 1) {
            df_term *= z3 / ((k3 - 3.0) * (k3 - 1.0));
            df += df_term;
        }
        const double scale = l1(f) + l1(g) + l1(df) + l1(dg);
        if (l1(f_term) + l1(g_term) + l1(df_term) + l1(dg_term) < 1e-17 * scale)
            break;
    }
    return {ai_at_0 * f - minus_ai_prime_at_0 * g, ai_at_0 * df - minus_ai_prime_at_0 * dg};
}

// The expansions' coefficients u_k, v_k (10.4.58), as many as the least term needs at |z| >= 6.
constexpr int max_terms = 40;
struct coefficients {
    double u[max_terms], v[max_terms];
    coefficients()
    {
        u[0] = v[0] = 1.0;
        for (int k = 1; k < max_terms; ++k) {
            u[k] = u[k - 1] * (6.0 * k - 5.0) * (6.0 * k - 3.0) * (6.0 * k - 1.0) /
                   ((2.0 * k - 1.0) * 216.0 * k);
            v[k] = -u[k] * (6.0 * k + 1.0) / (6.0 * k - 1.0);
        }
    }
};
const coefficients& expansion()
{
    static const coefficients c;
    return c;
}

// Sums c[k] (-1)^((k - first) / step) / zeta^k for k from first by step until the terms stop
// falling or no longer count.
//
// Written out in real and imaginary parts: a root's every Newton step takes up to four of them,
// and in the sanitized tests' unoptimised build each complex operation is a call on a checked
// stack object. The arithmetic is that of the complex operators (a real times a complex part by
// part; a product as ac - bd, ad + bc, which its values never make infinite), so the sum is the
// same to the bit.
cplx asymptotic_sum(const double* c, cplx inv_zeta, int first, int step)
{
    const cplx step_power = step == 1 ? -inv_zeta : -inv_zeta * inv_zeta;
    const double step_re = step_power.real(), step_im = step_power.imag();
    double power_re = first == 0 ? 1.0 : inv_zeta.real();
    double power_im = first == 0 ? 0.0 : inv_zeta.imag();
    double sum_re = 0.0, sum_im = 0.0;
    double last = INFINITY;
    for (int k = first; k < max_terms; k += step) {
        const double term_re = c[k] * power_re, term_im = c[k] * power_im;
        const double size = std::abs(term_re) + std::abs(term_im); // l1 of the term
        if (size > last)
            break;
        sum_re += term_re;
        sum_im += term_im;
        if (size < 1e-17 * (std::abs(sum_re) + std::abs(sum_im)))
            break;
        last = size;
        const double next_re = power_re * step_re - power_im * step_im;
        power_im = power_re * step_im + power_im * step_re;
        power_re = next_re;
    }
    return {sum_re, sum_im};
}

// |arg z| <= 2 pi / 3: the decaying exponential alone.
airy_pair exponential_form(cplx z)
{
    const coefficients& c = expansion();
    const cplx root = std::sqrt(z), root4 = std::sqrt(root);
    const cplx zeta = 2.0 / 3.0 * z * root;
    const cplx inv = reciprocal(zeta);
    const cplx e = std::exp(-zeta) / (2.0 * std::sqrt(M_PI));
    return {e * reciprocal(root4) * asymptotic_sum(c.u, inv, 0, 1),
            -e * root4 * asymptotic_sum(c.v, inv, 0, 1)};
}

// |arg z| > 2 pi / 3: the two oscillating waves of Ai(-w), w = -z.
airy_pair oscillating_form(cplx z)
{
    const coefficients& c = expansion();
    const cplx w = -z;
    const cplx root = std::sqrt(w), root4 = std::sqrt(root);
    const cplx zeta = 2.0 / 3.0 * w * root;
    const cplx inv = reciprocal(zeta);
    const cplx phase = cplx(0.0, 1.0) * (zeta + M_PI / 4.0);
    const cplx wave = std::exp(phase);
    // Far off the negative axis one wave is below 1e-150 and its square, in the reciprocal,
    // would underflow to an infinite other wave: that one is taken from its own exponential.
    const cplx back = l1(wave) > 1e-150 ? reciprocal(wave) : std::exp(-phase);
    const cplx s = (wave - back) * cplx(0.0, -0.5), co = 0.5 * (wave + back);
    const cplx p = asymptotic_sum(c.u, inv, 0, 2), q = asymptotic_sum(c.u, inv, 1, 2);
    const cplx r = asymptotic_sum(c.v, inv, 0, 2), t = asymptotic_sum(c.v, inv, 1, 2);
    const double norm = 1.0 / std::sqrt(M_PI);
    return {norm * reciprocal(root4) * (s * p - co * q), -norm * root4 * (co * r + s * t)};
}

} // namespace

airy_pair airy(cplx z)
{
    if (std::abs(z) < series_radius)
        return maclaurin(z);
    if (std::abs(std::arg(z)) <= 2.0 * M_PI / 3.0)
        return exponential_form(z);
    return oscillating_form(z);
}

namespace {
constexpr double ai_zeros[] = {-2.338107410459767, -4.087949444130971, -5.520559828095551,
                               -6.786708090071759, -7.944133587120853, -9.022650853340980,
                               -10.04017434155809, -11.00852430373326, -11.93601556323626,
                               -12.82877675286576};
constexpr double ai_prime_zeros[] = {-1.018792971647471, -3.248197582179837, -4.820099211178736,
                                     -6.163307355639486, -7.372177255047770, -8.488486734019723,
                                     -9.535449052433547, -10.52766039695740, -11.47505663348024,
                                     -12.38478837184575};
constexpr int tabulated = 10;
} // namespace

double airy_ai_zero(int s)
{
    if (s <= tabulated)
        return ai_zeros[s - 1];
    const double t = 3.0 * M_PI * (4.0 * s - 1.0) / 8.0, t2 = 1.0 / (t * t);
    return -std::pow(t, 2.0 / 3.0) *
           (1.0 + t2 * (5.0 / 48.0 + t2 * (-5.0 / 36.0 + t2 * 77125.0 / 82944.0)));
}

double airy_ai_prime_zero(int s)
{
    if (s <= tabulated)
        return ai_prime_zeros[s - 1];
    const double t = 3.0 * M_PI * (4.0 * s - 3.0) / 8.0, t2 = 1.0 / (t * t);
    return -std::pow(t, 2.0 / 3.0) *
           (1.0 + t2 * (-7.0 / 48.0 + t2 * (35.0 / 288.0 - t2 * 181223.0 / 207360.0)));
}

} // namespace groundwave
