// The roots of the residue series of the ground wave over a sphere: the t_s of
// w'(t) = q w(t), w(t) = Ai(t exp(-2 pi i / 3)), for the surface impedance term q (time taken as
// exp(j omega t), so the roots lie below the real axis, near |a'_s| exp(-j pi/3) for small q and
// near |a_s| exp(-j pi/3) for large q).
#pragma once

#include <complex>
#include <vector>

namespace groundwave {

// The first count roots in order of mode (those of the last grounds asked for are kept).
std::vector<std::complex<double>> residue_roots(std::complex<double> q, int count);

// One root followed from q = 0 (the s-th zero of w') along the straight path to q by the
// Riccati equation dt/dq = 1 / (t - q^2), then refined: the safe path for any q, and the
// reference the quicker starts are checked against.
std::complex<double> traced_residue_root(std::complex<double> q, int s, int steps);

} // namespace groundwave
