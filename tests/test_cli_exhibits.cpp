// The command line as a consultant's exhibits use it: a sweep across the chart's edge, stations
// files that keep their own columns and read varnok's own CSV back, and the one-station report.
#include "cli/row_format.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

// 30 to 300 m over the band: low towers at low frequencies and tall ones at high frequencies
// fall off the chart. The rows inside are written in order; the rest are counted once.
TEST(EdgeSweep, SkipsTheRowsOutsideTheChartAndCountsThem)
{
    const CliRun run = run_cli({"-H", "30:300:1m", "-f", "0.54:1.7:0.01", "-F", "csv"});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = lines_of(run.out);
    const std::size_t rows = lines.size() - 1;
    EXPECT_EQ(run.err, "varnok: " + std::to_string(271 * 117 - rows) + " of " + std::to_string(271 * 117) +
                           " rows skipped: their heights are outside 0.05 to 0.625 wl at their frequencies\n");
    EXPECT_GT(rows, 10000u);
    double last_freq = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = fields_of(lines[i]);
        const double freq = std::stod(f[0]), wl = std::stod(f[1]);
        EXPECT_TRUE(wl >= 0.05 && wl <= 0.625) << lines[i];
        EXPECT_GE(freq, last_freq);
        last_freq = freq;
    }
    // 30 m is 0.054 wl at 0.54 MHz, inside; 300 m at 0.54 MHz is 0.5405 wl, inside too.
    EXPECT_EQ(fields_of(lines[1])[3], "30");
    EXPECT_EQ(fields_of(lines[271])[3], "300");
    EXPECT_EQ(fields_of(lines[272])[0], "0.55");
}

TEST(EdgeSweep, ASweepWithNoRowInsideIsAUsageError)
{
    const CliRun run = run_cli({"-H", "300:400:10m", "-f", "1.5:1.7:0.1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "varnok: all 33 of 33 rows skipped: their heights are outside 0.05 to 0.625 wl at their "
                       "frequencies\nTry 'varnok --help'.\n");
}

TEST(EdgeSweep, ASweepInsideTheChartSaysNothing)
{
    const CliRun run = run_cli({"-H", "30:100:10m", "-f", "0.54:1.7:0.01", "-F", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(lines_of(run.out).size(), 1 + 8 * 117u);
}

} // namespace
