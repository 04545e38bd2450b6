// The Airy function Ai and its derivative at a complex argument, for the residue series of the
// ground wave over a sphere: its roots lie where Ai and Ai' are taken near the negative real
// axis, at moduli from about 1 to 100. Near the origin the Maclaurin series (Abramowitz and Stegun
// 10.4.2-10.4.3); farther out the asymptotic expansions (10.4.59, 10.4.61 in the sector about the
// positive axis, 10.4.60, 10.4.62 about the negative axis), each where it keeps about 12 digits.
#pragma once

#include <complex>

namespace groundwave {

struct airy_pair {
    std::complex<double> ai, ai_prime;
};

// Ai(z) and Ai'(z), finite for |z| up to a few hundred.
airy_pair airy(std::complex<double> z);

// The s-th zero (s >= 1) of Ai and of Ai' on the negative real axis.
double airy_ai_zero(int s);
double airy_ai_prime_zero(int s);

} // namespace groundwave
