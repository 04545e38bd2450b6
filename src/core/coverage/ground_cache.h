// The grounds a coverage study asks for, each made once: making a ground (its surface impedance
// and the roots of its residue series) costs some 250 times a field at one distance, and a study
// asks for the same few grounds along every path, at every azimuth and every contour.
#pragma once

#include "groundwave/groundwave.h"

#include <map>
#include <tuple>

namespace coverage {

class ground_cache {
public:
    // The ground of these constants at freq_mhz, made on first asking; the reference stays good
    // for the cache's life. The constants must lie within the model's domain.
    const groundwave::ground& at(double freq_mhz, double conductivity_ms_m, double permittivity);
    // How many grounds have been made: a test of the sharing reads it.
    std::size_t size() const { return grounds_.size(); }

private:
    std::map<std::tuple<double, double, double>, groundwave::ground> grounds_;
};

} // namespace coverage
