// The family of ground-wave curves the pictures draw, in the manner of the Commission's graphs:
// one curve for each of these conductivities (sea water with its permittivity 80, the land
// curves with 15), the station's own ground drawn bold among them, the inverse-distance line
// above them all, and the field sampled from the ground-wave model on a log scale of distance.
#pragma once

#include "groundwave/groundwave.h"

#include <string>
#include <vector>

namespace plot {

constexpr double groundwave_family_ms_m[] = {5000, 40, 30, 20, 15, 10, 8, 6, 5, 4, 3, 2, 1, 0.5, 0.1};
constexpr double groundwave_first_km = 1.0, groundwave_last_km = groundwave::max_distance_km;

// The permittivity the family takes at a conductivity: sea water's for 5000 mS/m, else land's.
inline double family_permittivity(double conductivity_ms_m)
{
    return conductivity_ms_m == groundwave::sea_conductivity_ms_m ? groundwave::sea_permittivity
                                                                  : groundwave::land_permittivity;
}

// A conductivity as the pictures label it: "5000", "0.5".
std::string conductivity_label(double conductivity_ms_m);

// What a ground-wave picture is drawn for.
struct groundwave_station {
    double freq_mhz;
    double field_1km_mv_m;    // the inverse-distance field at 1 km, at the station's power
    double conductivity_ms_m; // the station's own ground
    double permittivity;
    std::vector<double> contours_mv_m;
};

} // namespace plot
