// The maps and the daytime allocation study through the command line. The map: a directional
// station's four contours (the rule's three-tower array at 5 kW, 2, 0.5, 0.1 and 0.025 mV/m over
// 6 mS/m) as 1-degree polygons in GeoJSON, its array file read and sized in the run; the budget
// is 50,000 bare chart readings. The study: a proposed station against a file of
// 100 stations 10 kHz from it, each with its two contours (0.25 and 0.5 mV/m) over one ground,
// scattered round it from 150 to 450 km, some near enough to overlap. Read against the bare chart
// reading in the ratio table: the budget is 500,000 of them, ten times a directional station's
// four 1-degree polygons' 50,000. Each station costs its ground (its roots), its two contours and
// polygons, and two judgings; the proposed station's polygons are made once.
#include "cli/cli.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A study file of 100 stations, written once to a file of its own under /tmp.
class study_file {
public:
    study_file()
    {
        char name[] = "/tmp/varnok-bench-study-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0)
            close(fd);
        path_ = name;
        std::ofstream out(path_);
        out << "station,site,freq,class,power,field_1km,conductivity\n";
        for (int i = 0; i < 100; ++i) {
            // Round the proposed site at 35 N, 97 W, one to four degrees out.
            const double lat = 35.0 + (1.0 + 3.0 * (i % 10) / 9.0) * ((i % 4) < 2 ? 1 : -1) * 0.7;
            const double lon = -97.0 + (1.0 + 3.0 * (i / 10) / 9.0) * ((i % 3) ? 1 : -1) * 0.9;
            out << "S" << i << ",\"" << lat << "," << lon << "\",1010kHz,B," << 1 + i % 5 << ",282,"
                << 2 + i % 13 << "\n";
        }
    }
    ~study_file() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void study_100_stations_two_contours(benchmark::State& state)
{
    static const study_file file;
    std::vector<std::string> args{"varnok", "--study", file.path(), "-f",
                                  "1.0",    "-p",      "5",         "--field-1km",
                                  "630",    "--site",  "35,-97",    "--conductivity",
                                  "6",      "-F",      "csv"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    cli::null_sink out, err;
    for (auto _ : state) {
        int status = cli::run(static_cast<int>(args.size()), argv.data(), out, err);
        benchmark::DoNotOptimize(status);
    }
    state.counters["bytes_per_run"] = double(out.bytes) / double(state.iterations());
}

// The rule's three-tower array, written once to a file of its own under /tmp.
class array_file {
public:
    array_file()
    {
        char name[] = "/tmp/varnok-bench-array-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0)
            close(fd);
        path_ = name;
        std::ofstream(path_)
            << "tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,"
               "upper_top_loading\n"
               "1,1.0,-128.5,0,0,120,,,\n"
               "2,1.89,0,110,285,120,20,,\n"
               "3,1.0,128.5,220,285,120,20,220,15\n";
    }
    ~array_file() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void map_directional_four_contours_1deg(benchmark::State& state)
{
    static const array_file file;
    std::vector<std::string> args{"varnok", "--array",   file.path(),       "-f",     "1.0",
                                  "-p",     "5",         "--site",          "35,-97", "--conductivity",
                                  "6",      "--contour", "2,0.5,0.1,0.025", "-F",     "geojson"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    cli::null_sink out, err;
    for (auto _ : state) {
        int status = cli::run(static_cast<int>(args.size()), argv.data(), out, err);
        benchmark::DoNotOptimize(status);
    }
    state.counters["bytes_per_run"] = double(out.bytes) / double(state.iterations());
}

} // namespace

BENCHMARK(map_directional_four_contours_1deg)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
BENCHMARK(study_100_stations_two_contours)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
