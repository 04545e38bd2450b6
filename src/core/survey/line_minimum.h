// The least value of a smooth function of one variable within a bracket, by Brent's method
// (R. P. Brent, "Algorithms for Minimization without Derivatives", 1973, chapter 5): a parabola
// through the three best points so far where it steps inside the bracket and shortens it fast
// enough, a golden-section step where it does not. Near a minimum that is a parabola it converges
// in a handful of evaluations where golden section alone takes some forty; in the worst case it
// is never much slower than golden section. It finds a local minimum: the caller brackets the
// right one.
#pragma once

#include <cmath>
#include <limits>

namespace survey {

struct line_minimum {
    double x, value;
    int evaluations;
};

// The least f(x) for x in [low, high], to within tolerance of x (and a relative 1.5e-8, the
// square root of a double's precision, below which the function's rounding hides the minimum).
template <typename F>
line_minimum least_of(F f, double low, double high, double tolerance)
{
    const double golden = (3.0 - std::sqrt(5.0)) / 2.0; // the smaller golden-section fraction
    const double relative = std::sqrt(std::numeric_limits<double>::epsilon());
    double a = low, b = high;
    double x = a + golden * (b - a), w = x, v = x;
    double fx = f(x), fw = fx, fv = fx;
    int evaluations = 1;
    double step = 0.0, before_last = 0.0; // the last two steps taken
    for (;;) {
        const double middle = (a + b) / 2.0;
        const double tol = relative * std::fabs(x) + tolerance, tol2 = 2.0 * tol;
        if (std::fabs(x - middle) <= tol2 - (b - a) / 2.0)
            break;
        bool parabolic = false;
        if (std::fabs(before_last) > tol) {
            // The vertex of the parabola through (v, fv), (w, fw), (x, fx), as x + p / q.
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0)
                p = -p;
            else
                q = -q;
            r = before_last;
            before_last = step;
            // Taken only inside the bracket and shorter than half the step before last.
            if (std::fabs(p) < std::fabs(0.5 * q * r) && p > q * (a - x) && p < q * (b - x)) {
                step = p / q;
                const double u = x + step;
                if (u - a < tol2 || b - u < tol2)
                    step = x < middle ? tol : -tol;
                parabolic = true;
            }
        }
        if (!parabolic) {
            before_last = (x < middle ? b : a) - x;
            step = golden * before_last;
        }
        const double u = x + (std::fabs(step) >= tol ? step : step > 0.0 ? tol : -tol);
        const double fu = f(u);
        ++evaluations;
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return line_minimum{x, fx, evaluations};
}

} // namespace survey
