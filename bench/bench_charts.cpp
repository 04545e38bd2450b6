// Chart reading speed: figure_8 and figure_7 with their progress message and the message-free
// readers, each on an exact hit, an early stop, a reading that runs all 23 tableau levels and
// keeps the tableau's result, a reading brought into its bracket, and readings in a bracket the
// cubic reads (the tableau still runs to full depth there, then the cubic), beside the
// bare arithmetic of those 276 tableau updates measured in the same run. After the
// run a table gives each reading's time as a multiple of the bare updates' time. Every reading
// also counts the operator new calls it makes, which must be none.
#include "antenna/antenna.h"
#include "antenna/chart_reader.h"
#include "app/evaluation.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> new_calls{0};
} // namespace

// Every allocation of the process passes here, so a reading that allocated would show.
void* operator new(std::size_t size)
{
    new_calls.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc{};
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using antenna::chart_points;

constexpr int levels = chart_points - 1; // 23 levels, 276 updates

// The arithmetic of a full-depth reading and nothing else: seed the tableau, then every update
// of every level, without the nearest-entry search, the zero check, the corrections or the cubic.
double bare_updates(const antenna::chart_row& X, const antenna::chart_row& Y, double x)
{
    double c[chart_points], d[chart_points];
    std::memcpy(c, Y, sizeof c);
    std::memcpy(d, Y, sizeof d);
    for (int m = 1; m <= levels; ++m) {
        for (int i = 0; i < chart_points - m; ++i) {
            double t = (X[i] - x) * d[i] / (X[i + m] - x);
            double dd = t - c[i + 1];
            dd = (c[i + 1] - d[i]) / dd;
            d[i] = c[i + 1] * dd;
            c[i] = t * dd;
        }
    }
    return c[0];
}

struct reading_case {
    const char* name;
    std::function<double(double)> with_message;
    std::function<double(double)> core;
    double x;
    int depth; // tableau levels the reading computes
};

// Runs one reading repeatedly, then counts operator new calls over a further thousand.
void run_reading(benchmark::State& state, const std::function<double(double)>& read, double x, int depth)
{
    for (auto _ : state) {
        double v = read(x);
        benchmark::DoNotOptimize(v);
    }
    const long before = new_calls.load();
    for (int i = 0; i < 1000; ++i) {
        double v = read(x);
        benchmark::DoNotOptimize(v);
    }
    const long news = new_calls.load() - before; // before the counters, which allocate themselves
    state.counters["levels"] = depth;
    state.counters["news_per_reading"] = double(news) / 1000.0;
}

void run_bare(benchmark::State& state)
{
    const double x = 0.427;
    for (auto _ : state) {
        double v = bare_updates(antenna::fig8_array[0], antenna::fig8_array[1], x);
        benchmark::DoNotOptimize(v);
    }
    state.counters["levels"] = levels;
}

// Repetitions, so that the ratio table rests on medians that another busy process moves less.
constexpr int repetitions = 5;
constexpr double seconds_per_repetition = 0.2;

// Keeps each benchmark's median time per iteration, in nanoseconds whatever unit the console
// shows it in, for the ratio table.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    struct result {
        std::string name;
        double ns;
    };
    std::vector<result> results;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                results.push_back(result{run.run_name.function_name,
                                         run.GetAdjustedRealTime() * 1e9 /
                                             benchmark::GetTimeUnitMultiplier(run.time_unit)});
    }
};

const char bare_name[] = "bare_276_updates";

void print_ratios(const std::vector<ratio_reporter::result>& results)
{
    double bare_ns = 0.0;
    for (const auto& r : results)
        if (r.name == bare_name)
            bare_ns = r.ns;
    if (bare_ns <= 0.0)
        return;
    std::printf("\nmedian time per reading, and as a multiple of the bare 276 updates\n");
    std::printf("%-44s %12s %10s\n", "reading", "ns/reading", "x bare");
    for (const auto& r : results)
        std::printf("%-44s %12.1f %10.2f\n", r.name.c_str(), r.ns, r.ns / bare_ns);
}

} // namespace

int main(int argc, char** argv)
{
    auto fig8 = [](double wl) { return app::figure_8(wl); };
    auto fig8_core = [](double wl) { return antenna::read_figure_8(wl).value; };
    auto fig7_a = [](double mhz) { return app::figure_7(mhz, 3); };
    auto fig7_a_core = [](double mhz) { return antenna::read_figure_7(mhz, 3).value; };
    auto fig7_bd = [](double mhz) { return app::figure_7(mhz, 2); };
    auto fig7_bd_core = [](double mhz) { return antenna::read_figure_7(mhz, 2).value; };
    auto fig7_c = [](double mhz) { return app::figure_7(mhz, 1); };
    auto fig7_c_core = [](double mhz) { return antenna::read_figure_7(mhz, 1).value; };

    // Next to a pole the tableau runs all 23 levels; in a listed bracket the cubic is evaluated
    // after it. At 0.9566 MHz the class B/D tableau gives 72.8011 m after 17 levels, above its
    // bracket, and the reading is brought to 72.8.
    const reading_case cases[] = {
        {"figure_8/exact_hit_0.25wl", fig8, fig8_core, 0.25, 0},
        {"figure_8/early_stop_0.27wl", fig8, fig8_core, 0.27, 3},
        {"figure_8/deepest_tableau_0.05015wl", fig8, fig8_core, 0.05015, levels},
        {"figure_8/cubic_bracket_0.427wl", fig8, fig8_core, 0.427, levels},
        {"figure_7/exact_hit_1.0MHz_A", fig7_a, fig7_a_core, 1.0, 0},
        {"figure_7/early_stop_0.775MHz_A", fig7_a, fig7_a_core, 0.775, 3},
        {"figure_7/cubic_bracket_1.07MHz_C", fig7_c, fig7_c_core, 1.07, levels},
        {"figure_7/bracket_end_0.9566MHz_BD", fig7_bd, fig7_bd_core, 0.9566, 17},
    };
    std::vector<benchmark::internal::Benchmark*> registered;
    for (const reading_case& c : cases) {
        const std::string message_name = std::string(c.name) + "/message";
        const std::string core_name = std::string(c.name) + "/core";
        registered.push_back(
            benchmark::RegisterBenchmark(message_name.c_str(), [c](benchmark::State& s) {
                run_reading(s, c.with_message, c.x, c.depth);
            }));
        registered.push_back(benchmark::RegisterBenchmark(core_name.c_str(), [c](benchmark::State& s) {
            run_reading(s, c.core, c.x, c.depth);
        }));
    }
    registered.push_back(benchmark::RegisterBenchmark(bare_name, run_bare));
    for (benchmark::internal::Benchmark* b : registered)
        b->Repetitions(repetitions)->MinTime(seconds_per_repetition)->DisplayAggregatesOnly(true);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    print_ratios(reporter.results);
    return 0;
}
