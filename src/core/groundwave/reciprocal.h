// 1 / z for the Airy functions and the residue series' roots, without the library's guard
// against overflow: the moduli they divide by (1e-3 to a few thousand) never come near it, and
// the guard costs several times the division.
#pragma once

#include <complex>

namespace groundwave {

inline std::complex<double> reciprocal(std::complex<double> z) { return std::conj(z) / std::norm(z); }

} // namespace groundwave
