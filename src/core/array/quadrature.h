// Gauss-Legendre quadrature on [0, 1]: n nodes that integrate a polynomial of degree 2n - 1
// exactly, and a smooth function to a precision that grows geometrically with n.
#pragma once

#include <vector>

namespace array {

struct quadrature_node {
    double x, weight;
};

// The n-point rule on [0, 1] (n >= 1), nodes in ascending order; none at an end.
std::vector<quadrature_node> gauss_legendre(int n);

} // namespace array
