// Faddeeva's function w(z) = exp(-z^2) erfc(-i z), the scaled complex error function of the
// flat-earth attenuation, from libcerf.
#pragma once

#include <complex>

namespace groundwave {

std::complex<double> faddeeva(std::complex<double> z);

} // namespace groundwave
