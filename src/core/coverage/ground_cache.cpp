// The grounds of a coverage study, each made the first time it is asked for and kept by its
// frequency, conductivity and permittivity.
#include "coverage/ground_cache.h"

namespace coverage {

const groundwave::ground& ground_cache::at(double freq_mhz, double conductivity_ms_m,
                                           double permittivity)
{
    // A map's elements never move, so a reference handed out stays good as others are added.
    return grounds_
        .try_emplace(std::make_tuple(freq_mhz, conductivity_ms_m, permittivity), freq_mhz,
                     conductivity_ms_m, permittivity)
        .first->second;
}

} // namespace coverage
