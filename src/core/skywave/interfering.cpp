// The skywave at a point: the path, its carried latitude and fields, the radiation at the angles.
#include "skywave/interfering.h"

#include "skywave/field.h"

namespace skywave {

namespace {

// The skywave over a path found.
sky_point over_path(const radiation& station, const sky_path& path,
                    const std::optional<departure_angles>& given)
{
    sky_point p{};
    p.path = path;
    // Given angles are used as they stand, without carried()'s rounding; curves 2 and 3 may come
    // in either order, since greatest_between sorts them.
    p.angles = given ? *given : angles_of_departure(p.path.distance_km);
    p.geomagnetic_latitude_deg = carried_latitude_deg(p.path.geomagnetic_latitude_deg);
    p.radiation_50_mv_m = station(p.path.azimuth_deg, p.angles.curve1_deg);
    p.radiation_10_mv_m =
        greatest_between(station, p.path.azimuth_deg, p.angles.curve2_deg, p.angles.curve3_deg);
    p.fc50_dbu = carried_dbu(fc50_dbu(p.path.slant_km, p.geomagnetic_latitude_deg));
    // Delta is added to the already rounded 50 % value, so the two results differ by exactly
    // Delta. At 52.1 degrees Delta is 8.42, already whole hundredths, and the outer rounding only
    // clears binary residue from the sum.
    p.fc10_dbu = carried_dbu(p.fc50_dbu + delta_db(p.geomagnetic_latitude_deg));
    p.skywave_50_mv_m = skywave_mv_m(p.fc50_dbu, p.radiation_50_mv_m);
    p.skywave_10_mv_m = skywave_mv_m(p.fc10_dbu, p.radiation_10_mv_m);
    return p;
}

} // namespace

sky_point skywave_at(const radiation& station, geo::site site, geo::site receiver,
                     const std::optional<departure_angles>& given)
{
    return over_path(station, path_between(site, receiver), given);
}

sky_point skywave_along(const radiation& station, geo::site site, double azimuth_deg, double distance_km,
                        const std::optional<departure_angles>& given)
{
    // Filled by hand rather than by path_between, so the azimuth and distance asked for reach the
    // station's pattern unchanged.
    sky_path path{};
    path.arc_deg = distance_km / km_per_degree;
    path.distance_km = distance_km;
    path.slant_km = slant_km(distance_km);
    path.azimuth_deg = azimuth_deg;
    path.midpoint = along_great_circle(site, azimuth_deg, distance_km / 2.0);
    path.geomagnetic_latitude_deg = geomagnetic_latitude_deg(path.midpoint);
    return over_path(station, path, given);
}

// Repeats over_path's 10 % steps without the 50 % radiation; the roundings must stay the same in
// both, or a limit would differ from the skywave_10_mv_m that skywave_at reports.
double skywave_10_mv_m(const radiation& station, geo::site site, geo::site receiver)
{
    const sky_path path = path_between(site, receiver);
    const departure_angles angles = angles_of_departure(path.distance_km);
    const double phi = carried_latitude_deg(path.geomagnetic_latitude_deg);
    const double fc = carried_dbu(carried_dbu(fc50_dbu(path.slant_km, phi)) + delta_db(phi));
    return skywave_mv_m(fc, greatest_between(station, path.azimuth_deg, angles.curve2_deg,
                                             angles.curve3_deg));
}

// skywave_contour_km calls this up to 200 times per azimuth, then about 15 more to halve 25 km to
// a metre, so it asks the station for one elevation only. Rounding makes the field move in small
// steps with distance.
double skywave_50_along(const radiation& station, geo::site site, double azimuth_deg, double distance_km)
{
    const geo::site midpoint = along_great_circle(site, azimuth_deg, distance_km / 2.0);
    const double phi = carried_latitude_deg(geomagnetic_latitude_deg(midpoint));
    const double fc = carried_dbu(fc50_dbu(slant_km(distance_km), phi));
    return skywave_mv_m(fc, station(azimuth_deg, angles_of_departure(distance_km).curve1_deg));
}

} // namespace skywave
