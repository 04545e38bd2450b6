// libcerf declares w_of_z with C99's double _Complex, which C++ compilers (GCC and Clang) accept
// as an extension, laid out as two doubles; this one file sees the C header and copies the parts
// across, so no other file depends on that extension.
#include "groundwave/faddeeva.h"

#include <cerf.h>

#include <cstring>

namespace groundwave {

std::complex<double> faddeeva(std::complex<double> z)
{
    const double in[2] = {z.real(), z.imag()};
    double _Complex c;
    std::memcpy(&c, in, sizeof c);
    const double _Complex w = w_of_z(c);
    double out[2];
    std::memcpy(out, &w, sizeof out);
    return {out[0], out[1]};
}

} // namespace groundwave
