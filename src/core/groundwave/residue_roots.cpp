// Each root is refined by Newton's method on w'(t) - q w(t) from a start that depends on how q
// compares with the root: when |q|^2 is well below |t| the root is near the zero of w'
// (t = t'_s + q / t'_s - q^2 / (2 t'_s^3), the Riccati equation's series about q = 0), when well
// above it near the zero of w (t = t_s + 1 / q + t_s / (3 q^3), from w / w' = 1 / q about t_s); between the two
// Newton's method alone may land on a neighbour, so the root is traced from q = 0 by the Riccati
// equation first. Each mode is traced separately, so the roots are in mode order.
#include "groundwave/residue_roots.h"

#include "groundwave/airy.h"
#include "groundwave/reciprocal.h"

#include <cmath>
#include <list>
#include <mutex>

namespace groundwave {

namespace {

using cplx = std::complex<double>;

const cplx to_airy_argument = std::polar(1.0, -2.0 * M_PI / 3.0); // t -> the argument of Ai
const cplx root_direction = std::polar(1.0, -M_PI / 3.0);         // the ray of the roots


// Newton's method on g(t) = w'(t) - q w(t); g'(t) = t w(t) - q w'(t) by Airy's equation.
cplx refine(cplx t, cplx q)
{
    for (int i = 0; i < 40; ++i) {
        const airy_pair a = airy(to_airy_argument * t);
        const cplx w = a.ai, w_prime = to_airy_argument * a.ai_prime;
        const cplx step = (w_prime - q * w) * reciprocal(t * w - q * w_prime);
        t -= step;
        // Newton's method doubles the digits: after a step of 1e-10 the root is good to 1e-20.
        if (std::norm(step) < 1e-20 * std::norm(t))
            break;
    }
    return t;
}

// The Riccati equation's slope 1 / (t - q^2), four times a step of a trace. Written out in real
// and imaginary parts, as the complex operators reckon them (q^2 as ac - bd, ad + bc; the
// reciprocal as the conjugate over the norm), so the same to the bit: in the sanitized tests'
// unoptimised build each complex operation is a call on a checked stack object.
cplx riccati_slope(cplx q, cplx t)
{
    const double q_re = q.real(), q_im = q.imag();
    const double re = t.real() - (q_re * q_re - q_im * q_im);
    const double im = t.imag() - (q_re * q_im + q_im * q_re);
    const double norm = re * re + im * im;
    return {re / norm, -im / norm};
}

// Where the quick starts are near enough for Newton's method: |q|^2 below small_q |t'_s|, or
// above large_q |t_s| (checked against the traced roots in the tests, over the whole domain).
constexpr double small_q = 0.5, large_q = 1.5;

} // namespace

cplx traced_residue_root(cplx q, int s, int steps)
{
    cplx t = -airy_ai_prime_zero(s) * root_direction;
    const cplx h = q / double(steps);
    for (int i = 0; i < steps; ++i) {
        const cplx q0 = h * double(i);
        const cplx k1 = riccati_slope(q0, t);
        const cplx k2 = riccati_slope(q0 + 0.5 * h, t + 0.5 * h * k1);
        const cplx k3 = riccati_slope(q0 + 0.5 * h, t + 0.5 * h * k2);
        const cplx k4 = riccati_slope(q0 + h, t + h * k3);
        t += h / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
    }
    return refine(t, q);
}

namespace {

// The roots found afresh: a Newton refinement, or a trace first, for each mode.
std::vector<cplx> found_roots(cplx q, int count)
{
    std::vector<cplx> roots;
    roots.reserve(count);
    const double q2 = std::norm(q);
    for (int s = 1; s <= count; ++s) {
        const cplx near_w_prime_zero = -airy_ai_prime_zero(s) * root_direction;
        const cplx near_w_zero = -airy_ai_zero(s) * root_direction;
        if (q2 < small_q * std::abs(near_w_prime_zero)) {
            const cplx t0 = near_w_prime_zero;
            roots.push_back(refine(t0 + q / t0 - q * q / (2.0 * t0 * t0 * t0), q));
        } else if (q2 > large_q * std::abs(near_w_zero)) {
            const cplx t0 = near_w_zero;
            roots.push_back(refine(t0 + 1.0 / q + t0 / (3.0 * q * q * q), q));
        } else {
            roots.push_back(traced_residue_root(q, s, 24));
        }
    }
    return roots;
}

// A ground's roots cost some thousand times one of its fields, and the same grounds are asked
// for again and again: the screen's ground-wave page makes its family of curves at each redraw,
// a picture's bold curve is often one of its family, and a process that draws or fits more than
// once (the tests above all) makes the same family and the same survey grid each time. So the
// roots of the last grounds asked for are kept, the latest first. They are a function of q and
// count alone, so a kept answer is the very one a new search would give. 64 grounds (at most
// 400 roots each, some 400 kB in all) hold a family, a survey's grid and its trials.
struct kept_roots {
    cplx q;
    int count;
    std::vector<cplx> roots;
};
constexpr std::size_t kept_grounds = 64;

} // namespace

std::vector<cplx> residue_roots(cplx q, int count)
{
    static std::mutex guard;
    static std::list<kept_roots> kept;
    const std::lock_guard<std::mutex> lock(guard);
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->q == q && it->count == count) {
            kept.splice(kept.begin(), kept, it);
            return it->roots;
        }
    kept.push_front({q, count, found_roots(q, count)});
    if (kept.size() > kept_grounds)
        kept.pop_back();
    return kept.front().roots;
}

} // namespace groundwave
