// The directional array's costs, to be read against the bare chart reading in the ratio table:
// a point of a six-tower array's standard pattern (the elevation's cut made once, as a
// tabulation makes it, and asked for the rule's 72 azimuths in turn), the making of that cut,
// and the sizing of the array from its power (the hemisphere's integral with the one-ohm
// losses). A point should cost at most 2 bare readings, a sizing at most 20,000.
#include "array/pattern.h"
#include "array/sizing.h"

#include "support/six_tower_array.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const array::standard_pattern& six_tower_pattern()
{
    static const array::standard_pattern p(six_tower_array::standard(400.0));
    return p;
}

void array_pattern_point_six_towers(benchmark::State& state)
{
    const array::standard_cut cut = six_tower_pattern().at_elevation(15.0);
    double azimuth = 0.0;
    for (auto _ : state) {
        double e = cut.field(azimuth);
        benchmark::DoNotOptimize(e);
        azimuth = azimuth < 355.0 ? azimuth + 5.0 : 0.0;
    }
}

void array_cut_six_towers(benchmark::State& state)
{
    double elevation = 0.0;
    for (auto _ : state) {
        array::standard_cut cut = six_tower_pattern().at_elevation(elevation);
        benchmark::DoNotOptimize(cut);
        elevation = elevation < 85.0 ? elevation + 5.0 : 0.0;
    }
}

void array_size_from_power_six_towers(benchmark::State& state)
{
    const std::vector<array::tower> towers = six_tower_array::towers();
    for (auto _ : state) {
        array::power_sizing s = array::size_from_power(towers, 10.0);
        benchmark::DoNotOptimize(s);
    }
}

BENCHMARK(array_pattern_point_six_towers)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(array_cut_six_towers)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(array_size_from_power_six_towers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

} // namespace
