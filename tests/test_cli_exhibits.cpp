// The command line as a consultant's exhibits use it: a sweep across the chart's edge, stations
// files that keep their own columns and read varnok's own CSV back, and the one-station report.
#include "cli/exhibit_date.h"
#include "cli/options.h"
#include "cli/row_format.h"
#include "cli/station_report.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace cli_exhibits_tests {

namespace {

// The start of line, as long as prefix.
std::string head(const std::string& line, const std::string& prefix)
{
    return line.substr(0, prefix.size());
}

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
    EXPECT_EQ(run.err,
              "varnok: " + std::to_string(271 * 117 - rows) + " of " + std::to_string(271 * 117) +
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
    EXPECT_EQ(run.err,
              "varnok: all 33 of 33 rows skipped: their heights are outside 0.05 to 0.625 wl at their "
              "frequencies\nTry 'varnok --help'.\n");
}

struct SkippedRows {
    const char* name;
    std::vector<std::string> args;
    std::size_t rows; // written
    const char* err;
};

void PrintTo(const SkippedRows& c, std::ostream* os) { *os << c.name; }

class EdgeSweeps : public ::testing::TestWithParam<SkippedRows> {};

// What a sweep skips is counted in rows, each of a station's ground-wave rows one, whatever
// skips it: a height off the chart, or radials (in metres) too short at the lower frequencies,
// which a frequency sweep skips as it skips heights instead of refusing the whole sweep.
TEST_P(EdgeSweeps, AreCountedInRows)
{
    const SkippedRows& c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-F", "csv"});
    const CliRun run = run_cli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_of(run.out).size(), 1 + c.rows);
    EXPECT_EQ(run.err, c.err);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Skips, EdgeSweeps, ::testing::Values(
    // 60 stations of 9 ground-wave rows each; 23 stations off the chart are 207 rows.
    SkippedRows{"heights_off_the_chart_at_nine_rows_a_station",
                {"-H", "30:300:30m", "-f", "0.54:1.7:0.2", "--conductivity", "1:5:2", "--distance", "10:30:10"},
                333, "varnok: 207 of 540 rows skipped: their heights are outside 0.05 to 0.625 wl at their "
                     "frequencies\n"},
    // 50 m is 0.1501 wl from 0.8997 MHz up: 0.54 and 0.83 MHz have no correction.
    SkippedRows{"radials_too_short_below_a_frequency", {"-f", "0.54:1.7:0.29", "--radial-length", "50m"}, 3,
                "varnok: 2 of 5 rows skipped: radials of 50m are shorter than the staff's corrections reach "
                "(0.1501 wl) below 1.12 MHz\n"},
    SkippedRows{"radials_too_short_at_each_of_a_stations_rows",
                {"-f", "0.54:1.7:0.29", "--radial-length", "50m", "--sea", "--distance", "1:2:1"}, 6,
                "varnok: 4 of 10 rows skipped: radials of 50m are shorter than the staff's corrections reach "
                "(0.1501 wl) below 1.12 MHz\n"},
    // Each row is skipped once, for its height where both would skip it.
    SkippedRows{"heights_and_radials", {"-f", "0.54:1.7:0.29", "-H", "30:300:90m", "--radial-length", "50m"}, 5,
                "varnok: 8 of 20 rows skipped: their heights are outside 0.05 to 0.625 wl at their frequencies\n"
                "varnok: 7 of 20 rows skipped: radials of 50m are shorter than the staff's corrections reach "
                "(0.1501 wl) below 1.12 MHz\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

// Radials too short at every frequency of a sweep leave no row: the ground system is the mistake,
// named where it comes nearest, at the highest frequency.
TEST(EdgeSweep, RadialsTooShortEverywhereAreAUsageError)
{
    const CliRun run = run_cli({"-f", "0.54:0.8:0.1", "--radial-length", "50m"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "varnok: --radial-length 50m: radials of 50m at 0.74 MHz (0.12346 wl) are shorter than "
              "the staff's corrections reach (0.1501 wl); a field survey (73.189(b)(5)) is the way to "
              "show such a ground system\nTry 'varnok --help'.\n");
}

TEST(EdgeSweep, ASweepInsideTheChartSaysNothing)
{
    const CliRun run = run_cli({"-H", "30:100:10m", "-f", "0.54:1.7:0.01", "-F", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(lines_of(run.out).size(), 1 + 8 * 117u);
}

// One station in the table format is a report for a person: one quantity a line, within 80
// columns, grouped, every column of the rows in it at the table's precision with its unit.
TEST(StationReport, OneQuantityALineWithinEightyColumnsGrouped)
{
    struct Case {
        std::vector<std::string> station;
        std::vector<std::string> sweep; // a table of two rows whose first is the station
    };
    const Case cases[] = {
        {{"-f", "0.54", "-H", "0.625wl", "-p", "50"},
         {"-f", "0.54:0.55:0.01", "-H", "0.625wl", "-p", "50", "-F", "table"}},
        {{"-f", "1.7", "-H", "0.05wl", "-p", "0.01"},
         {"-f", "1.7", "-H", "0.05:0.06:0.01wl", "-p", "0.01"}},
        {{"-f", "0.74", "-H", "75m", "-p", "4", "--label", "KAAA 740 kHz, site B"},
         {"-f", "0.74", "-H", "75:76:1m", "-p", "4"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& station = c.station;
        const CliRun report = run_cli(station);
        ASSERT_EQ(report.status, 0) << report.err;
        std::vector<std::string> with_second = station;
        with_second.insert(with_second.end(), {"-F", "table"});
        const CliRun table = run_cli(c.sweep);
        ASSERT_EQ(lines_of(table.out).size(), 3u) << table.err;
        const auto row = table_row(table.out, 1);
        const auto values = report_values(report.out);
        EXPECT_EQ(values, row) << report.out;
        EXPECT_EQ(run_cli(with_second).out, report.out);

        std::string groups;
        for (const std::string& line : lines_of(report.out)) {
            EXPECT_LE(line.size(), 80u) << line;
            if (line[0] != ' ')
                groups += line.substr(0, line.find("  ")) + "; ";
        }
        EXPECT_EQ(groups, std::string(station.size() > 6 ? "label; " : "") +
                              "station; field; class A; class B/D; class C; ");
    }
    const std::string report =
        run_cli({"-f", "0.74", "-H", "75m", "-p", "4", "--rule", "1991", "--label", "KAAA"}).out;
    for (const char* line :
         {"label  KAAA\n", "\n  freq_mhz            0.740 MHz\n", "\n  height_m            75.00 m\n",
          "\n  field_1mi          360.85 mV/m\n", "\n  a_field_ok              < below\n",
          "\n  bd_height_ok            < below\n", "\n  c_height_ok             > reaches\n",
          "\n  a_min_height_m      152.0 m\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
}

// Columns yet to come (the rule, a ground correction, a distance, a class verdict in feet) find
// their group and unit by the naming the columns follow, with no list of the report's own.
TEST(StationReport, NewColumnsFindTheirGroupAndUnitByTheirNames)
{
    const std::string report =
        cli::lay_out_report({"freq_mhz", "height_m", "power_kw", "rule", "figure8_1kw_1km",
                             "ground_correction", "distance_km", "field_at_distance", "a_min_height_ft",
                             "a_ok", "bd_field_height_m", "c_field_ok"},
                            {"1.000", "75.00", "1.000", "2016", "305.70", "-12.5", "40.0", "7.12",
                             "498.7", ">", "-", "<"},
                            "");
    EXPECT_EQ(report, "station\n"
                      "  freq_mhz            1.000 MHz\n"
                      "  height_m            75.00 m\n"
                      "  power_kw            1.000 kW\n"
                      "  rule                 2016\n"
                      "field\n"
                      "  figure8_1kw_1km    305.70 mV/m\n"
                      "  ground_correction   -12.5 mV/m\n"
                      "  distance_km          40.0 km\n"
                      "  field_at_distance    7.12 mV/m\n"
                      "class A\n"
                      "  a_min_height_ft     498.7 ft\n"
                      "  a_ok                    > reaches\n"
                      "class B/D\n"
                      "  bd_field_height_m       - none on the chart\n"
                      "class C\n"
                      "  c_field_ok              < below\n");
}

// A long label is cut to the line, its controls shown; CSV and JSON of one station are rows.
TEST(StationReport, ALongLabelFitsAndOtherFormatsStayRows)
{
    const CliRun run = run_cli({"--label", std::string(100, 'K') + "\x1b[2J"});
    const std::string first = lines_of(run.out).at(0);
    EXPECT_EQ(first.size(), 80u);
    EXPECT_EQ(first.substr(0, 12), "label  KKKKK");
    EXPECT_EQ(first.find('\x1b'), std::string::npos);
    EXPECT_EQ(lines_of(run_cli({"-F", "csv"}).out).size(), 2u);
    EXPECT_EQ(lines_of(run_cli({"-F", "json"}).out).size(), 1u);
    EXPECT_EQ(run_cli({"-F", "csv", "--label", "KAAA"}).out, run_cli({"-F", "csv"}).out);
}

struct LabelCase {
    const char* what;
    std::string label, first_line;
};

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A label too long for its line is cut between characters, by the columns a terminal gives them
// (a CJK character takes two), and ends in its whole length note; the line stays valid UTF-8.
TEST(StationReport, ALongLabelIsCutBetweenCharactersWithItsLengthNoteWhole)
{
    const std::string e_acute = "\xc3\xa9", east = "\xe6\x9d\xb1"; // U+00E9, U+6771
    const LabelCase cases[] = {
        {"as long as the line", std::string(73, 'K'), "label  " + std::string(73, 'K')},
        {"one column over", std::string(74, 'K'),
         "label  " + std::string(54, 'K') + "... (74 characters)"},
        {"two-byte characters after an odd byte", "K" + repeated(e_acute, 100),
         "label  K" + repeated(e_acute, 52) + "... (101 characters)"},
        {"wide characters, an odd room", repeated(east, 100),
         "label  " + repeated(east, 26) + "... (100 characters)"},
        {"an escape where the cut falls", std::string(52, 'K') + "\x1b" + std::string(30, 'K'),
         "label  " + std::string(52, 'K') + "... (83 characters)"},
    };
    for (const LabelCase& c : cases) {
        const CliRun run = run_cli({"--label", c.label});
        ASSERT_EQ(run.status, 0) << c.what << run.err;
        EXPECT_EQ(lines_of(run.out).at(0), c.first_line) << c.what;
    }
}

// SOURCE_DATE_EPOCH for the length of a test.
class SourceDateEpoch {
public:
    explicit SourceDateEpoch(const char* value) { setenv("SOURCE_DATE_EPOCH", value, 1); }
    ~SourceDateEpoch() { unsetenv("SOURCE_DATE_EPOCH"); }
};

// Every SVG says what made it, when, and for which station; two runs with the same date give
// the same bytes.
TEST(ExhibitCaption, NamesTheVersionTheDateAndTheLabel)
{
    const SourceDateEpoch fixed("1798761600"); // 2027-01-01 00:00 UTC
    for (const char* chart : {"fig8", "fig7"}) {
        const CliRun run =
            run_cli({"--plot", chart, "-f", "0.74", "-H", "120m", "--label", "KAAA <740>\x1b[2J"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(
                      "<text x=\"100.000\" y=\"610.000\" id=\"exhibit\" fill=\"#555555\">"
                      "Station KAAA &lt;740&gt;\\x1B[2J. Made by varnok 1.0 on 2027-01-01.</text>"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("Made by varnok 1.0 on 2027-01-01.</desc>"), std::string::npos);
        EXPECT_EQ(
            run_cli({"--plot", chart, "-f", "0.74", "-H", "120m", "--label", "KAAA <740>\x1b[2J"}).out,
            run.out);
        const CliRun unlabelled = run_cli({"--plot", chart});
        EXPECT_NE(unlabelled.out.find(
                      "id=\"exhibit\" fill=\"#555555\">Made by varnok 1.0 on 2027-01-01.</text>"),
                  std::string::npos);
    }
}

// A caption names a value as the table writes it, never with every digit of a double.
TEST(ExhibitCaption, NamesTheStationsFieldAsTheTableWritesIt)
{
    const std::vector<std::string> station = {"-f", "1", "-H", "0.25wl", "-p", "50"};
    std::vector<std::string> table = station, exhibit = station;
    for (const char* a : {"--columns", "field_1km"})
        table.push_back(a);
    for (const char* a : {"--conductivity", "5", "--contour", "0.5", "--azimuth", "0:330:30", "--plot",
                          "contours"})
        exhibit.push_back(a);
    // The one station's report: "  field_1km  2161.63 mV/m".
    std::istringstream report(run_cli(table).out);
    std::string name, field;
    while (report >> name && name != "field_1km") {
    }
    report >> field;
    EXPECT_EQ(field, "2161.63");
    const CliRun run = run_cli(exhibit);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("a non-directional station's " + field + " mV/m;"), std::string::npos)
        << run.out;
}

TEST(ExhibitCaption, TheDateIsSourceDateEpochsUtcDayOrToday)
{
    EXPECT_EQ(cli::exhibit_date("0", 0), "1970-01-01");
    EXPECT_EQ(cli::exhibit_date("1798761599", 0), "2026-12-31");
    EXPECT_EQ(cli::exhibit_date("1798761600", 0), "2027-01-01");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[16];
    std::strftime(today, sizeof today, "%Y-%m-%d", &local);
    EXPECT_EQ(cli::exhibit_date(nullptr, now), today);
    for (const char* bad : {"", "-1", "1e9", " 1", "12x", "99999999999999999999999"})
        EXPECT_THROW(cli::exhibit_date(bad, 0), cli::usage_error) << bad;
    const SourceDateEpoch wrong("soon");
    const CliRun run = run_cli({"--plot", "fig8"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "varnok: SOURCE_DATE_EPOCH soon: not a whole number of seconds since 1970\nTry "
                       "'varnok --help'.\n");
}

// A stations file in a temporary file, removed at the end of the test.
class ExhibitStations : public ::testing::Test {
protected:
    std::string path;
    void SetUp() override
    {
        char name[] = "/tmp/varnok-exhibit-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
    }
    void TearDown() override { std::remove(path.c_str()); }
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

// varnok's own CSV is a stations file: read back, it gives the very same rows, byte for byte
// (the shortest forms read back as the same doubles, and the output columns are made anew
// rather than carried twice).
TEST_F(ExhibitStations, VarnoksOwnCsvReadsBackAsTheSameRows)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-f", "540:1700:290kHz", "-H", "0.05:0.625:0.115wl", "-p",
                                   "0.01:50:24.995"},
          std::vector<std::string>{"-f", "0.7:1.6:0.3", "-H", "40:90:25m"},
          std::vector<std::string>{"-f", "1.2345", "-H", "246.5ft", "-p", "0.333"},
          std::vector<std::string>{"-f", "0.9:1.1:0.1", "-H", "20:200:45deg", "-p", "500W"}}) {
        std::vector<std::string> csv_args = args;
        csv_args.insert(csv_args.end(), {"-F", "csv"});
        const CliRun first = run_cli(csv_args);
        ASSERT_EQ(first.status, 0) << first.err;
        write(first.out);
        const CliRun again = run_cli({"--stations", path, "-F", "csv"});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.out, first.out) << args[1];
    }
}

// The names of varnok's output are taken in any case, and a plain number is in their unit.
TEST_F(ExhibitStations, OutputNamesAreTakenInAnyCaseWithTheirUnits)
{
    write("POWER_KW,Height_M,Freq_MHz\n0.5,75,1\n2,75m,1\n");
    const CliRun run = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> f = fields_of(lines[1]);
    EXPECT_EQ(f[0] + " " + f[3] + " " + f[5], "1 75 0.5");
    EXPECT_EQ(run.err,
              "varnok: " + path + ":3: height '75m': a plain number in m, the unit of its column\n");
}

// A call sign and a note go through to every format, in their order, before varnok's columns.
TEST_F(ExhibitStations, OtherColumnsAreCarriedInTheirOrderBeforeVarnoksOwn)
{
    write("Call Sign,freq,height,power,Note \"q\",field_1km\n"
          "KAAA,1.0,75m,1,\"tall, \"\"new\"\"\",999\n"
          "WBBB,0.9,0.3wl,2\n"
          "KC\x1b[2J,1.2,0.25wl,1,\"two\nlines\",\n");
    const CliRun csv = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    std::vector<std::string> lines = lines_of(csv.out);
    ASSERT_EQ(lines.size(), 5u); // the quoted line end makes two lines of the last record
    EXPECT_EQ(head(lines[0], "Call Sign,\"Note \"\"q\"\"\",freq_mhz,hei"),
              "Call Sign,\"Note \"\"q\"\"\",freq_mhz,hei");
    EXPECT_EQ(head(lines[1], "KAAA,\"tall, \"\"new\"\"\",1,0.25"), "KAAA,\"tall, \"\"new\"\"\",1,0.25");
    EXPECT_EQ(head(lines[2], "WBBB,,0.9,0"), "WBBB,,0.9,0");
    EXPECT_EQ(head(lines[3] + "|" + lines[4], "KC\x1b[2J,\"two|lines\",1.2,"),
              "KC\x1b[2J,\"two|lines\",1.2,");
    // field_1km is read, not carried: the station's known field at 1 km (999 in its field_1km
    // column, once), and computed from Figure 8 where the cell is empty.
    const std::vector<std::string> header = fields_of(lines[0]), first = fields_of(lines[1]);
    EXPECT_EQ(first.size(), header.size() + 1); // the quoted comma of the note splits it here
    EXPECT_EQ(std::count(first.begin(), first.end(), "999"), 2); // field_1km, and field_1kw_1km at 1 kW
    EXPECT_EQ(std::count(header.begin(), header.end(), "field_1km"), 1);
    for (const std::string& field : fields_of(lines[2]))
        EXPECT_NE(field, "999");

    const CliRun json = run_cli({"--stations", path, "-F", "json"});
    lines = lines_of(json.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(head(lines[0],
                   "{\"Call Sign\":\"KAAA\",\"Note \\\"q\\\"\":\"tall, \\\"new\\\"\",\"freq_m"),
              "{\"Call Sign\":\"KAAA\",\"Note \\\"q\\\"\":\"tall, \\\"new\\\"\",\"freq_m");
    EXPECT_EQ(head(lines[2], "{\"Call Sign\":\"KC\\u001b[2J\",\"Note \\\"q\\\"\":\"two\\u000alines\""),
              "{\"Call Sign\":\"KC\\u001b[2J\",\"Note \\\"q\\\"\":\"two\\u000alines\"");

    const CliRun table = run_cli({"--stations", path});
    lines = lines_of(table.out);
    ASSERT_EQ(lines.size(), 4u);
    // Each text column as wide as its widest cell, the note's "two\x0Alines".
    EXPECT_EQ(head(lines[0], "Call Sign  Note \"q\"      freq_mhz"),
              "Call Sign  Note \"q\"      freq_mhz");
    EXPECT_EQ(head(lines[1], "KAAA       tall, \"new\"      1.000"),
              "KAAA       tall, \"new\"      1.000");
    EXPECT_EQ(head(lines[3], "KC\\x1B[2J  two\\x0Alines     1.2"), "KC\\x1B[2J  two\\x0Alines     1.2");
}

// JSON is UTF-8: a carried cell in UTF-8 goes through as it is, a Latin-1 byte as its character.
TEST_F(ExhibitStations, CarriedCellsAreValidJsonWhateverTheirEncoding)
{
    write("call,freq,height,power\nR\xc3\xa9gion,1,0.25wl,1\nR\xe9gion,1,0.25wl,1\n");
    const CliRun json = run_cli({"--stations", path, "-F", "json"});
    const std::vector<std::string> lines = lines_of(json.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(head(lines[0], "{\"call\":\"R\xc3\xa9gion\","), "{\"call\":\"R\xc3\xa9gion\",");
    EXPECT_EQ(head(lines[1], "{\"call\":\"R\\u00e9gion\","), "{\"call\":\"R\\u00e9gion\",");
}

// The columns that judge a station are read, not carried; the rest are carried.
TEST_F(ExhibitStations, TheJudgingColumnsAreReadNotCarried)
{
    write("call,freq,height,power,Rule,radials,radial_length\nKAAA,1.0,0.25wl,1,1991,90,0.192wl\n");
    const CliRun csv = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = lines_of(csv.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(head(lines[0], "call,freq_mhz,"), "call,freq_mhz,");
    // Not carried: the ground system is written once, as varnok's own, after the evaluation's.
    EXPECT_EQ(lines[0].find("radials"), lines[0].rfind("radials"));
    EXPECT_EQ(lines[0].substr(lines[0].find("radials")), "radials,radial_length,over_sea");
    EXPECT_EQ(table_row(run_cli({"--stations", path}).out, 1).at("ground_correction"), "-25.8");
}

// varnok's CSV reads back as the same rows: the ground system each row was judged by is written
// into it (radials and radial_length, or over_sea) and read back, where a file gave ground
// systems or the options did; a row without them would read back over the default 120 radials.
TEST_F(ExhibitStations, AGroundSystemReadsBackAsTheSameRows)
{
    write("call,freq,height,power,radials,radial_length,over_sea\n"
          "WAAA,1.0,0.25wl,1,90,0.2wl,\n"
          "WBBB,1.0,0.25wl,1,90,0.192wl,\n"
          "WCCC,0.8,70m,1,,60m,\n"
          "WSEA,1.2,0.3wl,1,,,true\n"
          "WDDD,1.0,0.25wl,1,,,\n");
    const CliRun first = run_cli({"--stations", path, "-F", "csv"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<std::string> rows = lines_of(first.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_NE(rows[2].find(",-25.8,"), std::string::npos) << rows[2]; // 90 radials of 0.192 wl
    EXPECT_EQ(rows[2].substr(rows[2].size() - std::strlen(",90,0.192wl,false")), ",90,0.192wl,false");
    EXPECT_EQ(rows[4].substr(rows[4].size() - std::strlen(",,,true")), ",,,true");
    write(first.out);
    EXPECT_EQ(run_cli({"--stations", path, "-F", "csv"}).out, first.out);

    // A sweep's rows name the ground system of its options, and read back without them.
    const CliRun sweep =
        run_cli({"-f", "0.9:1.7:0.4", "--radials", "100", "--radial-length", "50m", "-F", "csv"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    write(sweep.out);
    EXPECT_EQ(run_cli({"--stations", path, "-F", "csv"}).out, sweep.out);
}

// A file's cell or label with a control in it (ESC ] 0 ; ... BEL retitles a terminal): CSV to a
// terminal shows it as the table does; to a file or a pipe its bytes stay, as data.
TEST_F(ExhibitStations, CsvToATerminalShowsControlsEscaped)
{
    write("call,\"n\x1bote\",freq,height,power\n\"\x1b]0;pwned\x07W\tA,A\",x,1.0,0.25wl,1\n");
    const std::vector<std::string> args = {"--stations", path,        "-F",
                                           "csv",        "--columns", "call,n\x1bote,freq_mhz"};
    EXPECT_EQ(run_cli_on_terminal(args).out,
              "call,n\\x1Bote,freq_mhz\r\n\"\\x1B]0;pwned\\x07W\\x09A,A\",x,1\r\n");
    EXPECT_EQ(run_cli(args).out, "call,n\x1bote,freq_mhz\r\n\"\x1b]0;pwned\x07W\tA,A\",x,1\r\n");
    // A survey's labels alike.
    write("radial,bearing,distance,field\nR\x1b[2J,0,1,280\nR\x1b[2J,,2,130\nR\x1b[2J,,4,60\n");
    const std::vector<std::string> survey = {"--survey", path,  "-f",        "1.0",
                                             "-F",       "csv", "--columns", "radial"};
    EXPECT_EQ(run_cli_on_terminal(survey).out, "radial\r\nR\\x1B[2J\r\neffective\r\n");
    EXPECT_EQ(run_cli(survey).out, "radial\r\nR\x1b[2J\r\neffective\r\n");
}

struct DoubledColumn {
    const char* name;
    const char* header;
    const char* message; // after "varnok: FILE:1: "
};

void PrintTo(const DoubledColumn& c, std::ostream* os) { *os << c.name; }

class DoubledColumns : public ExhibitStations, public ::testing::WithParamInterface<DoubledColumn> {};

// A column named twice is a usage error naming it, before any row: its two cells would be two
// keys of one JSON object, or two values of one station of which one was quietly dropped.
TEST_P(DoubledColumns, AreAUsageErrorNamingTheColumn)
{
    const DoubledColumn& c = GetParam();
    write(std::string(c.header) + "\nA,B,1.0,0.25wl,1\n");
    const CliRun run = run_cli({"--stations", path, "-F", "json"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "varnok: " + path + ":1: " + c.message + "\nTry 'varnok --help'.\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Header, DoubledColumns, ::testing::Values(
    DoubledColumn{"a_carried_column", "call,call,freq,height,power", "two 'call' columns in the header"},
    DoubledColumn{"a_carried_column_in_another_case", "Call, call ,freq,height,power",
                  "two 'call' columns in the header"},
    DoubledColumn{"freq_beside_freq_mhz", "call,note,freq,height,power,freq_mhz",
                  "two 'freq' columns in the header ('freq' and 'freq_mhz')"},
    DoubledColumn{"height_beside_height_m", "call,note,freq,height,power,height_m",
                  "two 'height' columns in the header ('height' and 'height_m')"},
    DoubledColumn{"power_beside_power_kw", "call,note,freq,height,power,power_kw",
                  "two 'power' columns in the header ('power' and 'power_kw')"},
    DoubledColumn{"freq_twice", "call,freq,freq,height,power", "two 'freq' columns in the header"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

TEST_F(ExhibitStations, AnOverSeaCellIsTrueOrFalseAndTakesNoRadials)
{
    write("call,freq,height,power,radials,over_sea\nWBAD,1.0,0.25wl,1,,maybe\nWTWO,1.0,0.25wl,1,90,"
          "TRUE\n");
    const CliRun run = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "varnok: " + path + ":2: over_sea 'maybe': not true or false\nvarnok: " + path +
                           ":3: radials given, but over sea Figure 8 is used as it stands\n");
}

} // namespace

} // namespace cli_exhibits_tests
