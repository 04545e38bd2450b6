// The ground wave's costs, to be read against the bare chart reading in the ratio table: a point
// in the flat-earth region (20 km), one in the blend of the two methods (the join, where the
// residue series needs the most terms), one in the residue region (300 km), a contour distance
// (0.5 mV/m), and the making of a ground (the surface impedance and the residue roots), which a
// fit over conductivity repeats. A point should cost at most 10 bare readings, a contour at most
// 100 points. Last, a 100,000-row distance sweep through the command line into a sink that drops
// the bytes, run at twice and at ten times that length: the peak memory must not grow with the
// rows.
#include "cli/cli.h"
#include "cli/output.h"
#include "groundwave/groundwave.h"

#include <benchmark/benchmark.h>

#include <string>
#include <sys/resource.h>
#include <vector>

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

long peak_kib()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// --distance START:5000:STEP for rows rows, as CSV.
int run_distance_sweep(long rows)
{
    const double step = (5000.0 - 0.1) / double(rows - 1);
    std::vector<std::string> args{"varnok",
                                  "--conductivity",
                                  "5",
                                  "--contour",
                                  "2,0.5",
                                  "--distance",
                                  "0.1:5000:" + std::to_string(step),
                                  "--format",
                                  "csv"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    cli::null_sink out, err;
    return cli::run(static_cast<int>(args.size()), argv.data(), out, err);
}

void groundwave_distance_sweep_100000_rows(benchmark::State& state)
{
    run_distance_sweep(1000); // the once-only set-ups, before the peak is taken
    const long before = peak_kib();
    for (auto _ : state) {
        int status = run_distance_sweep(100000);
        benchmark::DoNotOptimize(status);
    }
    const long after_100k = peak_kib();
    run_distance_sweep(1000000);
    state.counters["peak_growth_kib_100k_rows"] = double(after_100k - before);
    state.counters["peak_growth_kib_1M_rows"] = double(peak_kib() - before);
    state.SetItemsProcessed(100000 * state.iterations());
}

constexpr int repetitions = 5;
constexpr double seconds_per_repetition = 0.2;

} // namespace

BENCHMARK(groundwave_point_flat_earth_20km)
    ->Repetitions(repetitions)
    ->MinTime(seconds_per_repetition)
    ->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_point_join)
    ->Repetitions(repetitions)
    ->MinTime(seconds_per_repetition)
    ->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_point_residue_300km)
    ->Repetitions(repetitions)
    ->MinTime(seconds_per_repetition)
    ->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_contour_0_5mV)
    ->Repetitions(repetitions)
    ->MinTime(seconds_per_repetition)
    ->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_make_ground)
    ->Repetitions(repetitions)
    ->MinTime(seconds_per_repetition)
    ->DisplayAggregatesOnly(true);
BENCHMARK(groundwave_distance_sweep_100000_rows)->Unit(benchmark::kMillisecond)->Iterations(3);
