// The Airy function Ai and its derivative at a complex argument, for the residue series of the
// ground wave over a sphere: its roots lie where Ai and Ai' are taken near the negative real
// axis, at moduli from about 1 to 100. Near the origin the Maclaurin series (Abramowitz and Stegun
// 10.4.2-10.4.3); farther out the asymptotic expansions (10.4.59, 10.4.61 in the sector about the
// positive axis, 10.4.60, 10.4.62 about the negative axis).
//
// Measured against values computed at 40 digits (tests/data/airy_table.py), the error relative
// to the size of the pair (|Ai| + |Ai'| / sqrt|z| for Ai, sqrt|z| |Ai| + |Ai'| for Ai') is at
// worst 1.5e-10 in the band where the residue roots put the argument (|arg z| from pi - 0.4 to
// pi, |z| from 0.5 to 100), reached just outside |z| = 6, where the expansions take over; 7.5e-10
// at the same radius next to the expansions' switch at |arg z| = 2 pi / 3; and 3.6e-8 on the
// positive side just inside |z| = 6, where the series' terms cancel down to a small Ai (no root
// lies there). Inside |z| = 5 off the positive side, and from |z| = 12 out, it is below 2e-13.
#pragma once

#include <complex>

namespace groundwave {

struct airy_pair {
    std::complex<double> ai, ai_prime;
};

// Ai(z) and Ai'(z), finite wherever they fit in a double, for |z| up to a few hundred.
airy_pair airy(std::complex<double> z);

// The s-th zero (s >= 1) of Ai and of Ai' on the negative real axis.
double airy_ai_zero(int s);
double airy_ai_prime_zero(int s);

} // namespace groundwave
