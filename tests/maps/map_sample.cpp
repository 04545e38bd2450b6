// Writes the GeoJSON and KML of a fixed set of stations into a directory, for the test that reads
// them back as a GIS would: a station over one ground with two contours, a directional one, one
// whose contour crosses the antimeridian, and one whose contour goes round the north pole, its
// label holding markup characters and a Latin-1 byte.
#include "geo/geodesic.h"
#include "groundwave/groundwave.h"
#include "maps/geojson.h"
#include "maps/kml.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

maps::map_contour round_contour(geo::site at, double freq_mhz, double e1_mv_m, double value_mv_m,
                                double sigma)
{
    const groundwave::ground g(freq_mhz, sigma, groundwave::land_permittivity);
    const double km =
        groundwave::contour_km(g, e1_mv_m, value_mv_m).value_or(groundwave::max_distance_km);
    return {value_mv_m, geo::contour_polygon(at, geo::every_degree(), km)};
}

std::vector<maps::map_station> sample_stations()
{
    const geo::site la{34.0522, -118.2437};
    const geo::site dallas{32.78, -96.8};
    const geo::site fiji{-18.1, 178.45};
    const geo::site barrow{71.29, -156.79};

    std::vector<double> cardioid;
    for (double az : geo::every_degree())
        cardioid.push_back(40.0 +
                           120.0 * std::pow(0.5 + 0.5 * std::cos((az - 135.0) * pi / 180.0), 2.0));

    return {
        {"KABC",
         0.79,
         "groundwave",
         la,
         {round_contour(la, 0.79, 282.0 * std::sqrt(5.0), 2.0, 8.0),
          round_contour(la, 0.79, 282.0 * std::sqrt(5.0), 0.5, 8.0)}},
        {"KDIR",
         1.08,
         "groundwave",
         dallas,
         {{0.5, geo::contour_polygon(dallas, geo::every_degree(), cardioid)}}},
        {"3DZ",
         0.558,
         "groundwave",
         fiji,
         {round_contour(fiji, 0.558, 282.0 * std::sqrt(10.0), 0.5, 5000.0)}},
        {"K&B \"Arctic\" Caf\xe9",
         0.66,
         "groundwave",
         barrow,
         {{0.1, geo::contour_polygon(barrow, geo::every_degree(), 2500.0)}}},
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: map_sample DIRECTORY\n");
        return 2;
    }
    const std::vector<maps::map_station> stations = sample_stations();
    std::ofstream geojson(std::string(argv[1]) + "/contours.geojson");
    maps::write_geojson(geojson, stations);
    std::ofstream kml(std::string(argv[1]) + "/contours.kml");
    maps::write_kml(kml, stations);
    return geojson && kml ? 0 : 1;
}
