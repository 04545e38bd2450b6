// The direct and inverse geodesic problems by GeographicLib on its WGS 84 ellipsoid.
#include "geo/geodesic.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <cmath>

namespace geo {

namespace {

constexpr double metres_per_km = 1000.0;

const GeographicLib::Geodesic& wgs84() { return GeographicLib::Geodesic::WGS84(); }

} // namespace

site destination(site from, double azimuth_deg, double distance_km)
{
    site to;
    wgs84().Direct(from.lat_deg, from.lon_deg, azimuth_deg, distance_km * metres_per_km, to.lat_deg,
                   to.lon_deg);
    return to;
}

course course_between(site from, site to)
{
    double metres = 0.0, azimuth = 0.0, azimuth_at_to = 0.0;
    wgs84().Inverse(from.lat_deg, from.lon_deg, to.lat_deg, to.lon_deg, metres, azimuth, azimuth_at_to);
    // GeographicLib gives the forward azimuth at the far end: its reverse points back.
    const double back = azimuth_at_to > 0.0 ? azimuth_at_to - 180.0 : azimuth_at_to + 180.0;
    return {metres / metres_per_km, azimuth, back};
}

site midpoint(site a, site b)
{
    const GeographicLib::GeodesicLine line =
        wgs84().InverseLine(a.lat_deg, a.lon_deg, b.lat_deg, b.lon_deg);
    site middle;
    line.Position(line.Distance() / 2.0, middle.lat_deg, middle.lon_deg);
    return middle;
}

double normalized_azimuth(double azimuth_deg)
{
    const double a = std::fmod(azimuth_deg, 360.0);
    const double wrapped = a < 0.0 ? a + 360.0 : a;
    return wrapped >= 360.0 ? 0.0 : wrapped; // -1e-17 + 360 rounds to 360
}

} // namespace geo
