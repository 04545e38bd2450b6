// Coverage's costs, read against the bare chart reading in the ratio table: a contour over the
// rule's three-ground path (10 mS/m for 20 km, 5 for 30, then 15; 1 MHz, 100 mV/m at 1 km,
// 0.5 mV/m), its grounds already made, beside the same contour over one ground (the path's
// equivalent distances are found anew each time, as for a path met once); the counter
// path_in_single gives their ratio, which should be at most 4. Then a directional station's
// 0.5 mV/m contour at 360 azimuths over one ground, placed (its ground made) in the run, as
// every contour run asks for it: two quarter-wave towers a quarter wave apart on a line north,
// the northern one at half the field and 90 degrees behind, whose standard pattern (200 mV/m
// RMS) runs from 94.5 mV/m at 1 km toward south to 282 toward north, so that the contours run
// from 35 to 56 km, through the join of the ground wave's two methods where a field costs most.
// It should cost at most 15,000 bare readings.
#include "coverage/path_field.h"
#include "groundwave/groundwave.h"
#include "station/directional_station.h"
#include "station/placed_station.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

const coverage::path& rule_example()
{
    static const coverage::path p = *coverage::parse_path("10:20,5:30,15").path;
    return p;
}

coverage::ground_cache& made_grounds()
{
    static coverage::ground_cache grounds;
    return grounds;
}

double path_contour()
{
    const coverage::path_field field(rule_example(), 1.0, made_grounds());
    return *field.contour_km(100.0, 0.5);
}

double single_contour()
{
    return *groundwave::contour_km(made_grounds().at(1.0, 5.0, 15.0), 100.0, 0.5);
}

template <typename F>
double seconds_per_call(F f)
{
    using clock = std::chrono::steady_clock;
    long calls = 0;
    const auto start = clock::now();
    std::chrono::duration<double> spent{};
    do {
        double km = f();
        benchmark::DoNotOptimize(km);
        ++calls;
        spent = clock::now() - start;
    } while (spent.count() < 0.1);
    return spent.count() / double(calls);
}

void coverage_contour_three_grounds(benchmark::State& state)
{
    for (auto _ : state) {
        double km = path_contour();
        benchmark::DoNotOptimize(km);
    }
    state.counters["path_in_single"] = seconds_per_call(path_contour) / seconds_per_call(single_contour);
}

void coverage_contour_one_ground(benchmark::State& state)
{
    for (auto _ : state) {
        double km = single_contour();
        benchmark::DoNotOptimize(km);
    }
}

// The two-tower array of the benchmark, sized to an RMS of 200 mV/m at 1 kW.
station::directional_station stand_in_array()
{
    station::directional_request r;
    r.towers = {{"1", 1.0, 0.0, 0.0, 0.0, array::typical(90.0)},
                {"2", 0.5, -90.0, 90.0, 0.0, array::typical(90.0)}};
    r.rms_mv_m = 200.0;
    station::directional_made m = station::make_directional(std::move(r));
    return std::move(*m.station);
}

void coverage_directional_contour_360_azimuths(benchmark::State& state)
{
    std::vector<double> azimuths;
    for (int a = 0; a < 360; ++a)
        azimuths.push_back(a);
    const station::directional_station array = stand_in_array();
    for (auto _ : state) {
        const station::placed_station s(
            {1.0, std::nullopt, station::station_pattern::of_array(array), station::one_ground{5.0, 15.0}});
        auto rows = s.contours_along(azimuths, {0.5});
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

BENCHMARK(coverage_contour_three_grounds)->Repetitions(5)->MinTime(0.2)->DisplayAggregatesOnly(true);
BENCHMARK(coverage_contour_one_ground)->Repetitions(5)->MinTime(0.2)->DisplayAggregatesOnly(true);
BENCHMARK(coverage_directional_contour_360_azimuths)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->MinTime(0.2)
    ->DisplayAggregatesOnly(true);
