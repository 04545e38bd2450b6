// The geo module's costs, read against the bare chart reading in the ratio table: the 1-degree
// polygons of a directional station's four contours (their distances given: the direct geodesics
// alone), one pair of contours judged for the daytime allocation check where the polygons
// overlap, where they come near without meeting (projected and intersected, nothing found), and
// where the stations are too far apart to meet (no projection at all), and the GeoJSON of the
// four contours. The budget: the four polygons within 50,000 bare readings; a study of 100
// stations of two contours each, within ten times that, is 200 polygons and at most some 200
// judgings. A judging that projects solves an inverse geodesic for every vertex of both polygons
// (the projection's), most of its time; Boost.Geometry's intersection is the rest.
#include "allocation/daytime.h"
#include "geo/geodesic.h"
#include "geo/polygon.h"
#include "maps/geojson.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

const geo::site station_site{35.2, -97.4};

// The distances of four contours of a two-lobed pattern, 1 degree apart.
std::vector<double> lobed_distances(double scale_km)
{
    std::vector<double> d;
    for (double az : geo::every_degree())
        d.push_back(scale_km * (0.3 + 0.7 * std::fabs(std::cos((az - 20.0) * pi / 180.0))));
    return d;
}

void geo_four_contour_polygons_1deg(benchmark::State& state)
{
    const std::vector<double> scales{40.0, 90.0, 160.0, 300.0};
    std::vector<std::vector<double>> distances;
    for (double s : scales)
        distances.push_back(lobed_distances(s));
    const std::vector<double> azimuths = geo::every_degree();
    for (auto _ : state) {
        for (const auto& d : distances) {
            geo::contour_polygon polygon(station_site, azimuths, d);
            benchmark::DoNotOptimize(polygon);
        }
    }
}

void run_judging(benchmark::State& state, double apart_km)
{
    const geo::contour_polygon proposed(station_site, geo::every_degree(), lobed_distances(160.0));
    const geo::contour_polygon other(geo::destination(station_site, 70.0, apart_km), geo::every_degree(),
                                     120.0);
    for (auto _ : state) {
        allocation::pair_judgement j = allocation::judge(proposed, other);
        benchmark::DoNotOptimize(j);
    }
}

void allocation_judge_overlapping_pair(benchmark::State& state) { run_judging(state, 200.0); }
void allocation_judge_near_pair(benchmark::State& state) { run_judging(state, 275.0); }
void allocation_judge_far_pair(benchmark::State& state) { run_judging(state, 900.0); }

void maps_geojson_four_contours(benchmark::State& state)
{
    maps::map_station station{"KXYZ", 1.0, "groundwave", station_site, {}};
    for (double s : {40.0, 90.0, 160.0, 300.0})
        station.contours.push_back(
            {s, geo::contour_polygon(station_site, geo::every_degree(), lobed_distances(s))});
    for (auto _ : state) {
        std::ostringstream out;
        maps::write_geojson(out, {station});
        benchmark::DoNotOptimize(out);
    }
}

} // namespace

BENCHMARK(geo_four_contour_polygons_1deg)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(allocation_judge_overlapping_pair)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(allocation_judge_near_pair)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(allocation_judge_far_pair)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(maps_geojson_four_contours)->Repetitions(5)->DisplayAggregatesOnly(true);
