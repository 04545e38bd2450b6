// The nodes are the roots of the Legendre polynomial P_n on [-1, 1], found by Newton's method
// from the asymptotic guess cos(pi (i - 1/4) / (n + 1/2)), P_n and its derivative from the
// three-term recurrence; the weights 2 / ((1 - x^2) P_n'(x)^2). Then mapped onto [0, 1].
#include "array/quadrature.h"

#include <cmath>

namespace array {
namespace {

struct legendre_value {
    double p, dp; // P_n(x) and P_n'(x)
};

legendre_value legendre(int n, double x)
{
    double p0 = 1.0, p1 = x;
    for (int k = 2; k <= n; ++k) {
        const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
        p0 = p1, p1 = p2;
    }
    if (n == 0)
        return {1.0, 0.0};
    return {p1, n * (x * p1 - p0) / (x * x - 1.0)};
}

} // namespace

std::vector<quadrature_node> gauss_legendre(int n)
{
    std::vector<quadrature_node> nodes(static_cast<std::size_t>(n));
    for (int i = 1; i <= (n + 1) / 2; ++i) {
        double x = std::cos(M_PI * (i - 0.25) / (n + 0.5));
        legendre_value v = legendre(n, x);
        for (int iteration = 0; iteration < 100; ++iteration) {
            const double step = v.p / v.dp;
            x -= step;
            v = legendre(n, x);
            if (std::fabs(step) <= 1e-15)
                break;
        }
        const double w = 2.0 / ((1.0 - x * x) * v.dp * v.dp);
        // x and -x, mapped from [-1, 1] onto [0, 1], the weight halved with the interval.
        nodes[static_cast<std::size_t>(n - i)] = {0.5 * (1.0 + x), 0.5 * w};
        nodes[static_cast<std::size_t>(i - 1)] = {0.5 * (1.0 - x), 0.5 * w};
    }
    return nodes;
}

} // namespace array
