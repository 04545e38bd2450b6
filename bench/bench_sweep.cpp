// The command line's sweep of 116,001 stations (--freq 0.54:1.70:0.00001, the other values at
// their defaults) in one run two ways: the readings alone, and the whole command line writing
// them as CSV to a sink that drops the bytes. The difference is what formatting and writing
// cost; it should be no more than the readings themselves.
#include "antenna/evaluate.h"
#include "cli/cli.h"
#include "cli/sweep.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const char sweep_freq[] = "0.54:1.70:0.00001";

void sweep_readings_only(benchmark::State& state)
{
    cli::options opts;
    opts.freq = cli::read_values(cli::quantity::freq, sweep_freq);
    const cli::sweep s = cli::make_sweep(opts);
    // The command line's rule, its field heights found once before timing.
    antenna::evaluate(1.0, 0.25, 1.0, antenna::rule::since_2016);
    std::int64_t rows = 0;
    for (auto _ : state) {
        cli::for_each_station(s, [&](double freq, const antenna::height_units& height, double power) {
            antenna::evaluation ev = antenna::evaluate(freq, height, power, antenna::rule::since_2016);
            benchmark::DoNotOptimize(ev);
            ++rows;
            return true;
        });
    }
    state.SetItemsProcessed(rows);
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void sweep_csv_to_null_sink(benchmark::State& state)
{
    std::vector<std::string> args{"varnok", "--freq", sweep_freq, "--format", "csv"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    antenna::evaluate(1.0, 0.25, 1.0, antenna::rule::since_2016);
    cli::null_sink out, err;
    for (auto _ : state) {
        int status = cli::run(static_cast<int>(args.size()), argv.data(), out, err);
        benchmark::DoNotOptimize(status);
    }
    const double lines_per_run = 116001.0 + 1.0; // the rows and the header
    state.SetItemsProcessed(static_cast<std::int64_t>(lines_per_run - 1) * state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(out.bytes));
    state.counters["bytes_per_row"] = double(out.bytes) / double(state.iterations()) / lines_per_run;
}

} // namespace

BENCHMARK(sweep_readings_only)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
BENCHMARK(sweep_csv_to_null_sink)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
