// The station records at full size: a synthetic extract of about 4,500 AM stations and 10,000
// current modes (bench/make_records.py writes it in the documented layout when the benchmark is
// built), read whole and joined, every directional mode's array built and sized by its
// theoretical RMS and its standard and augmented RMS checked against the records' figures. The
// budget is a few seconds and 200 MB: the counters give the modes, the arrays checked and the
// process's peak resident memory.
#include "records/mode_pattern.h"
#include "records/records.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

void records_read_and_check_every_array(benchmark::State& state)
{
    std::size_t modes = 0, arrays = 0, differing = 0;
    for (auto _ : state) {
        const records::read_result r = records::read_records(VARNOK_BENCH_RECORDS);
        modes = arrays = differing = 0;
        for (const records::station& s : r.stations)
            for (const records::mode& m : s.modes) {
                ++modes;
                if (!m.directional)
                    continue;
                ++arrays;
                const records::rms_check c = records::check_rms(m);
                differing += c.differences.empty() ? 0 : 1;
                benchmark::DoNotOptimize(c.standard_computed);
            }
        if (!r.problems.empty())
            state.SkipWithError(r.problems.front().text().c_str());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["modes"] = static_cast<double>(modes);
    state.counters["arrays"] = static_cast<double>(arrays);
    state.counters["differing"] = static_cast<double>(differing);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

BENCHMARK(records_read_and_check_every_array)->Unit(benchmark::kMillisecond)->Iterations(3);
