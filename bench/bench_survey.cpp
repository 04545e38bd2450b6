// The survey fit's cost: a six-radial survey of 20 points each (the distances 73.186(a)(1) asks
// for, 0.4 to 30 km, over grounds from 2 to 15 mS/m) analysed whole, beside one ground-wave point
// at a survey's distances (the making of a ground, once per trial conductivity, is the ground
// wave's own benchmark). Its counter fit_in_points gives the fit's time as a multiple of one
// point's: every trial conductivity makes a ground and asks it for every point of the radial,
// the 25 of the grid shared by the six radials and about a dozen more for each radial's fine
// search, so a fit costs about 100 grounds and 6 x 20 x 37 points.
#include "groundwave/groundwave.h"
#include "survey/survey.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const double survey_distances_km[20] = {0.4, 0.6, 0.8, 1.0, 1.2, 1.4,  1.6,  1.8,  2.0,  2.4,
                                        3.0, 4.0, 5.0, 7.0, 9.0, 11.0, 13.0, 15.0, 20.0, 30.0};

std::vector<survey::radial> six_radials()
{
    const double sigmas[6] = {2, 4, 6, 8, 10, 15};
    const double fields[6] = {300, 240, 180, 210, 270, 330};
    std::vector<survey::radial> radials;
    for (int r = 0; r < 6; ++r) {
        const groundwave::ground g(1.0, sigmas[r], 15.0);
        survey::radial radial{std::to_string(r + 1), 60.0 * r, {}};
        for (int i = 0; i < 20; ++i) {
            const double d = survey_distances_km[i];
            // A fixed spread of half a decibel, so the fit does not land on the curve at once.
            const double off_db = 0.5 * std::sin(3.7 * i + r);
            radial.points.push_back({d, g.field(fields[r], d) * std::pow(10.0, off_db / 20.0)});
        }
        radials.push_back(radial);
    }
    return radials;
}

// One point an iteration, the survey's distances in turn.
void groundwave_point_at_survey_distances(benchmark::State& state)
{
    const groundwave::ground g(1.0, 8.0, 15.0);
    int i = 0;
    for (auto _ : state) {
        double a = g.attenuation(survey_distances_km[i]);
        benchmark::DoNotOptimize(a);
        i = i == 19 ? 0 : i + 1;
    }
}

// Seconds per call of f, over at least a tenth of a second.
template <typename F>
double seconds_per_call(F f)
{
    using clock = std::chrono::steady_clock;
    long calls = 0;
    const auto start = clock::now();
    std::chrono::duration<double> spent{};
    do {
        f();
        ++calls;
        spent = clock::now() - start;
    } while (spent.count() < 0.1);
    return spent.count() / double(calls);
}

// The whole survey; its counter fit_in_points is the fit's time over one point's, both timed
// here in the same run.
void survey_six_radials_of_20_points(benchmark::State& state)
{
    const std::vector<survey::radial> radials = six_radials();
    const survey::site site{1.0, 15.0, std::nullopt};
    for (auto _ : state) {
        survey::result r = survey::analyse(radials, site);
        benchmark::DoNotOptimize(r);
    }
    const groundwave::ground g(1.0, 8.0, 15.0);
    const double point = seconds_per_call([&] {
                             for (double d : survey_distances_km) {
                                 double a = g.attenuation(d);
                                 benchmark::DoNotOptimize(a);
                             }
                         }) /
                         20.0;
    const double fit = seconds_per_call([&] {
        survey::result r = survey::analyse(radials, site);
        benchmark::DoNotOptimize(r);
    });
    state.counters["fit_in_points"] = fit / point;
}

BENCHMARK(groundwave_point_at_survey_distances)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(survey_six_radials_of_20_points)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

} // namespace
