// The angles of departure by one reflection over the sphere, carried to 0.1 degree.
#include "skywave/departure.h"

#include <cmath>

namespace skywave {
namespace {

// The elevation at which a ray leaves the ground to meet the point halfway along a path of
// distance_km at height_km, degrees; 0 past the horizon.
double one_hop_deg(double distance_km, double height_km)
{
    const double phi = distance_km / (2.0 * earth_radius_km);
    const double ratio = earth_radius_km / (earth_radius_km + height_km);
    // tan(theta) = (cos phi - ratio) / sin phi, as atan2 takes it: 90 degrees at phi = 0.
    const double theta = std::atan2(std::cos(phi) - ratio, std::sin(phi)) * 180.0 / M_PI;
    return theta > 0.0 ? theta : 0.0;
}

double carried(double deg) { return std::round(deg * 10.0) / 10.0; }

} // namespace

departure_angles angles_of_departure(double distance_km)
{
    return {carried(one_hop_deg(distance_km, height_times_k_km / k1)),
            carried(one_hop_deg(distance_km, height_times_k_km / k2)),
            carried(one_hop_deg(distance_km, height_times_k_km / k3))};
}

} // namespace skywave
