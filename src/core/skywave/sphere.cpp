// The rule's sphere: its arc, slant distance, azimuth, midpoint and geomagnetic latitude, by
// spherical trigonometry in the rule's own forms.
#include "skywave/sphere.h"

#include <algorithm>
#include <cmath>

namespace skywave {
namespace {

constexpr double radians(double deg) { return deg * M_PI / 180.0; }
constexpr double degrees(double rad) { return rad * 180.0 / M_PI; }

// acos and asin of a cosine or sine that rounding may have pushed just past 1.
double safe_acos(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }
double safe_asin(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }

// A longitude brought into (-180, 180].
double normal_longitude(double lon_deg)
{
    double l = std::fmod(lon_deg, 360.0);
    if (l > 180.0)
        l -= 360.0;
    else if (l <= -180.0)
        l += 360.0;
    return l;
}

// The initial azimuth of the great circle from a to b, radians.
double initial_azimuth(geo::site a, geo::site b)
{
    const double at = radians(a.lat_deg), ar = radians(b.lat_deg);
    const double db = radians(b.lon_deg - a.lon_deg);
    return std::atan2(std::sin(db) * std::cos(ar),
                      std::cos(at) * std::sin(ar) - std::sin(at) * std::cos(ar) * std::cos(db));
}

// The arc of the great circle between two sites by the rule's Eq. 5, degrees.
double arc_deg(geo::site t, geo::site r)
{
    const double at = radians(t.lat_deg), ar = radians(r.lat_deg);
    return degrees(safe_acos(std::sin(at) * std::sin(ar) +
                             std::cos(at) * std::cos(ar) * std::cos(radians(r.lon_deg - t.lon_deg))));
}

// The site arc_rad along the great circle leaving from at azimuth az_rad.
geo::site along_arc(geo::site from, double az_rad, double arc_rad)
{
    const double a = radians(from.lat_deg);
    const double lat =
        safe_asin(std::sin(a) * std::cos(arc_rad) + std::cos(a) * std::sin(arc_rad) * std::cos(az_rad));
    const double lon = std::atan2(std::sin(az_rad) * std::sin(arc_rad) * std::cos(a),
                                  std::cos(arc_rad) - std::sin(a) * std::sin(lat));
    return {degrees(lat), normal_longitude(from.lon_deg + degrees(lon))};
}

} // namespace

double slant_km(double distance_km)
{
    return std::sqrt(slant_height_squared_km2 + distance_km * distance_km);
}

geo::site great_circle_midpoint(geo::site a, geo::site b)
{
    return along_arc(a, initial_azimuth(a, b), radians(arc_deg(a, b)) / 2.0);
}

double geomagnetic_latitude_deg(geo::site p)
{
    const double am = radians(p.lat_deg);
    return degrees(safe_asin(std::sin(am) * std::sin(radians(pole_lat_deg)) +
                             std::cos(am) * std::cos(radians(pole_lat_deg)) *
                                 std::cos(radians(p.lon_deg - pole_lon_deg))));
}

geo::site along_great_circle(geo::site from, double azimuth_deg, double distance_km)
{
    return along_arc(from, radians(azimuth_deg), radians(distance_km / km_per_degree));
}

sky_path path_between(geo::site t, geo::site r)
{
    sky_path p{};
    p.arc_deg = arc_deg(t, r);
    p.distance_km = km_per_degree * p.arc_deg;
    p.slant_km = slant_km(p.distance_km);
    double az = degrees(initial_azimuth(t, r));
    p.azimuth_deg = az < 0.0 ? az + 360.0 : az;
    if (p.azimuth_deg >= 360.0)
        p.azimuth_deg = 0.0;
    p.midpoint = along_arc(t, radians(az), radians(p.arc_deg) / 2.0);
    p.geomagnetic_latitude_deg = geomagnetic_latitude_deg(p.midpoint);
    return p;
}

} // namespace skywave
