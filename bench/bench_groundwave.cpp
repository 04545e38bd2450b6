// The ground wave's costs, to be read against the bare chart reading in the ratio table: a point
// in the flat-earth region (20 km), one in the blend of the two methods (the join, where the
// residue series needs the most terms), one in the residue region (300 km), a contour distance
// (0.5 mV/m), and the making of a ground (the surface impedance and the residue roots), which a
// fit over conductivity repeats. A point should cost at most 10 bare readings, a contour at most
// 100 points.
#include "groundwave/groundwave.h"

#include <benchmark/benchmark.h>

namespace {

const groundwave::ground& typical_ground()
{
    static const groundwave::ground g(1.0, 5.0, 15.0);
    return g;
}

void run_point(benchmark::State& state, double distance_km)
{
    const groundwave::ground& g = typical_ground();
    for (auto _ : state) {
        double a = g.attenuation(distance_km);
        benchmark::DoNotOptimize(a);
        benchmark::ClobberMemory();
    }
}

void groundwave_point_flat_earth_20km(benchmark::State& state) { run_point(state, 20.0); }
void groundwave_point_join(benchmark::State& state) { run_point(state, typical_ground().join_km()); }
void groundwave_point_residue_300km(benchmark::State& state) { run_point(state, 300.0); }

void groundwave_contour_0_5mV(benchmark::State& state)
{
    const groundwave::ground& g = typical_ground();
    for (auto _ : state) {
        auto km = groundwave::contour_km(g, 300.0, 0.5);
        benchmark::DoNotOptimize(km);
    }
}

void groundwave_make_ground(benchmark::State& state)
{
    double sigma = 0.1;
    for (auto _ : state) {
        groundwave::ground g(1.0, sigma, 15.0);
        benchmark::DoNotOptimize(g);
        sigma = sigma < 4000.0 ? sigma * 1.7 : 0.1;
    }
}

constexpr int repetitions = 5;
constexpr double seconds_per_repetition = 0.2;

} // namespace

BENCHMARK(groundwave_point_flat_earth_20km)->Repetitions(repetitions)->MinTime(seconds_per_repetition)->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_point_join)->Repetitions(repetitions)->MinTime(seconds_per_repetition)->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_point_residue_300km)->Repetitions(repetitions)->MinTime(seconds_per_repetition)->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_contour_0_5mV)->Repetitions(repetitions)->MinTime(seconds_per_repetition)->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_make_ground)->Repetitions(repetitions)->MinTime(seconds_per_repetition)->DisplayAggregatesOnly(true);
