// The night's costs, to be read against the bare chart reading in the ratio table: a skywave
// point (the path on the rule's sphere, its midpoint and latitude, the three angles, the
// radiation at curve 1's angle and the greatest between curves 2 and 3, both percentages) of a
// non-directional tower, at most 20 bare readings, and of a six-tower array, at most 200; and a
// nighttime study of 1,000 stations on 30 channels, every station's limit from all the others on
// its channel and the two adjacent ones (25 % exclusion) and the proposed station's effect on
// each within 10 kHz of it, its own limit and four co-channel class A stations' contours checked:
// at most 10^8 bare readings. A third of the stations are six-tower arrays, as a third or more
// of the country's stations are directional at night. Beside it, every US station's limit (about
// 4,500 on the band's 117 channels), which the README quotes.
#include "skywave/interfering.h"
#include "skywave/night.h"

#include "array/pattern.h"

#include "support/six_tower_array.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const geo::site from{40.0, -100.0};

// Receiving points round the station, 300 to 2,000 km out.
std::vector<geo::site> receivers()
{
    std::vector<geo::site> points;
    for (int i = 0; i < 64; ++i)
        points.push_back(skywave::along_great_circle(from, i * 37.0, 300.0 + 27.0 * i));
    return points;
}

void run_points(benchmark::State& state, const skywave::radiation& r)
{
    static const std::vector<geo::site> points = receivers();
    std::size_t i = 0;
    for (auto _ : state) {
        skywave::sky_point p = skywave::skywave_at(r, from, points[i]);
        benchmark::DoNotOptimize(p);
        i = (i + 1) % points.size();
    }
}

void skywave_point_tower(benchmark::State& state)
{
    run_points(state, skywave::tower_radiation(300.0, array::typical(90.0)));
}

void skywave_point_six_towers(benchmark::State& state)
{
    run_points(state, skywave::pattern_radiation(six_tower_array::standard(400.0)));
}

// Stations over the conterminous states on channels 10 kHz apart, a third of them six-tower
// arrays turned each its own way, three in a hundred class A.
std::vector<skywave::night_station> country(int stations, int channels)
{
    std::vector<skywave::night_station> all;
    for (int i = 0; i < stations; ++i) {
        skywave::night_station s;
        s.label = "S" + std::to_string(i);
        s.freq_khz = 540 + 10 * (i % channels);
        s.site = {26.0 + std::fmod(i * 7.31, 22.0), -122.0 + std::fmod(i * 13.97, 52.0)};
        s.station_class = i % 33 == 0 ? skywave::night_class::a : skywave::night_class::b;
        if (i % 3 == 0) {
            const array::standard_pattern p = six_tower_array::standard(200.0 + i % 7 * 50.0);
            const double turn = i * 11.0;
            const skywave::radiation r = skywave::pattern_radiation(p);
            s.night = [r, turn](double az, double el) { return r(az - turn, el); };
        } else {
            s.night =
                skywave::tower_radiation(s.station_class == skywave::night_class::a ? 1360.0 : 300.0,
                                         array::typical(90.0));
        }
        all.push_back(std::move(s));
    }
    return all;
}

void night_study_1000_stations_30_channels(benchmark::State& state)
{
    static const std::vector<skywave::night_station> stations = country(1000, 30);
    skywave::night_station proposed;
    proposed.label = "NEW";
    proposed.freq_khz = 540; // the channel of S0, S30, S60 ..., four of them class A
    proposed.site = {37.0, -95.0};
    proposed.night = skywave::tower_radiation(300.0, array::typical(90.0));
    std::size_t judged = 0;
    for (auto _ : state) {
        std::vector<skywave::night_limit> limits =
            skywave::night_limits(stations, skywave::interference_exclusion);
        skywave::night_study study = skywave::study_night(proposed, stations);
        judged = study.judgements.size();
        benchmark::DoNotOptimize(limits);
        benchmark::DoNotOptimize(study);
    }
    state.counters["judged"] = double(judged);
}

// Every US station's limit: about 4,500 stations on the band's 117 channels.
void night_limits_4500_stations_117_channels(benchmark::State& state)
{
    static const std::vector<skywave::night_station> stations = country(4500, 117);
    for (auto _ : state) {
        std::vector<skywave::night_limit> limits =
            skywave::night_limits(stations, skywave::interference_exclusion);
        benchmark::DoNotOptimize(limits);
    }
}

BENCHMARK(skywave_point_tower)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(skywave_point_six_towers)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(night_study_1000_stations_30_channels)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
BENCHMARK(night_limits_4500_stations_117_channels)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

} // namespace
