// The ground wave on the command line: distances with their units and ranges, the ground's
// options, the columns after the evaluation's own in the three formats, a contour beyond the
// model's reach, and the usage errors naming the value.
#include "cli/quantity_reader.h"
#include "groundwave/groundwave.h"
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace cli_groundwave_tests {

namespace {

std::vector<std::string> split_csv(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(
            line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return cells;
        start = comma + 1;
    }
}

// The CSV rows of a run, each by column name.
std::vector<std::map<std::string, std::string>> csv_rows(const std::string& text)
{
    const std::vector<std::string> lines = lines_of(text);
    const std::vector<std::string> names = split_csv(lines.at(0));
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = split_csv(lines[i]);
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < names.size() && c < cells.size(); ++c)
            row[names[c]] = cells[c];
        rows.push_back(row);
    }
    return rows;
}

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(GroundwaveOptions, DistancesTakeKmMilesAndMetres)
{
    EXPECT_EQ(cli::read_values(cli::quantity::distance, "36.11").first(), 36.11);
    EXPECT_EQ(cli::read_values(cli::quantity::distance, "36.11 km").first(), 36.11);
    EXPECT_EQ(cli::read_values(cli::quantity::distance, "36110m").first(), 36.11);
    EXPECT_DOUBLE_EQ(cli::read_values(cli::quantity::distance, "66mi").first(), 66 * 1.609344);
    const cli::value_list range = cli::read_values(cli::quantity::distance, "10:100:10mi");
    EXPECT_EQ(range.count(), 10);
    EXPECT_DOUBLE_EQ(range.last(), 100 * 1.609344);
}

// The Commission's reading: 5 mS/m, 36.11 km, 0.5 mV/m for 100 mV/m at 1 km; here the station's
// own field, so the row's field at distance is field_1km times the attenuation over distance.
TEST(GroundwaveOptions, RowsGainTheGroundWaveColumnsDistanceFastest)
{
    const CliRun run = run_cli({"-f", "1", "-H", "0.25wl", "-p", "1:2:1", "--conductivity", "5:6:1",
                                "--distance", "36.11:46.11:10", "--contour", "0.5,2", "-F", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = csv_rows(run.out);
    ASSERT_EQ(rows.size(), 8u);
    const char* expected_order[][3] = {{"1", "5", "36.11"}, {"1", "5", "46.11"}, {"1", "6", "36.11"},
                                       {"1", "6", "46.11"}, {"2", "5", "36.11"}, {"2", "5", "46.11"},
                                       {"2", "6", "36.11"}, {"2", "6", "46.11"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(row.at("power_kw"), expected_order[i][0]);
        EXPECT_EQ(row.at("conductivity_ms_m"), expected_order[i][1]);
        EXPECT_EQ(row.at("distance_km"), expected_order[i][2]);
        EXPECT_EQ(row.at("permittivity"), "15");
        const groundwave::ground g(1.0, number(row.at("conductivity_ms_m")), 15.0);
        const double d = number(row.at("distance_km")), e1 = number(row.at("field_1km"));
        EXPECT_DOUBLE_EQ(number(row.at("groundwave_db")), 20.0 * std::log10(g.attenuation(d)));
        EXPECT_DOUBLE_EQ(number(row.at("field_at_distance")), e1 * g.attenuation(d) / d);
        EXPECT_NEAR(20.0 * std::log10(g.field(e1, number(row.at("contour_0.5_km"))) / 0.5), 0.0, 0.01);
        EXPECT_NEAR(20.0 * std::log10(g.field(e1, number(row.at("contour_2_km"))) / 2.0), 0.0, 0.01);
    }
    const std::vector<std::string> header = split_csv(lines_of(run.out).at(0));
    const std::vector<std::string> tail(header.end() - 7, header.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"conductivity_ms_m", "permittivity", "distance_km",
                                              "groundwave_db", "field_at_distance", "contour_0.5_km",
                                              "contour_2_km"}));
}

TEST(GroundwaveOptions, SeaIsFiveThousandAndEighty)
{
    const CliRun run = run_cli({"--sea", "--distance", "100", "-F", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto row = csv_rows(run.out).at(0);
    EXPECT_EQ(row.at("conductivity_ms_m"), "5000");
    EXPECT_EQ(row.at("permittivity"), "80");
}

// A field the station never falls to within 5000 km: empty in CSV, null in JSON, - in the table.
TEST(GroundwaveOptions, AContourBeyondTheModelIsMissing)
{
    const std::vector<std::string> args{"--sea", "--contour", "1e-12"};
    auto with = [&](const char* format) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"-F", format});
        return run_cli(a);
    };
    const CliRun csv = with("csv"), json = with("json"), report = with("table");
    EXPECT_EQ(csv_rows(csv.out).at(0).at("contour_1e-12_km"), "");
    EXPECT_NE(json.out.find("\"contour_1e-12_km\":null}"), std::string::npos) << json.out;
    // One station in the table is a report of one quantity a line; two are table rows.
    EXPECT_NE(report.out.find("  contour_1e-12_km        - outside 0.1 to 5000 km\n"), std::string::npos)
        << report.out;
    const CliRun table = run_cli({"--sea", "--contour", "1e-12", "-p", "1:2:1"});
    EXPECT_EQ(table_row(table.out, 1).at("contour_1e-12_km"), "-");
}

// A field above the station's at 0.1 km, the model's first distance, is reached only nearer than
// it: the contour is missing as one beyond 5000 km is, not put at 0.1 km; just below that
// field it is a little beyond 0.1 km.
TEST(GroundwaveOptions, AContourNearerThanTheModelIsMissing)
{
    const groundwave::ground g(1.0, 5000.0, 80.0);
    const double e1 =
        number(csv_rows(run_cli({"--sea", "--contour", "1", "-F", "csv"}).out).at(0).at("field_1km"));
    const double nearest = g.field(e1, 0.1);
    const CliRun csv = run_cli(
        {"--sea", "--contour", "1e300,100000," + std::to_string(nearest * 1.01) + ",3000", "-F", "csv"});
    const std::map<std::string, std::string> row = csv_rows(csv.out).at(0);
    EXPECT_EQ(row.at("contour_1e300_km"), "");
    EXPECT_EQ(row.at("contour_100000_km"), "");
    EXPECT_EQ(row.at("contour_" + std::to_string(nearest * 1.01) + "_km"), "");
    EXPECT_GT(number(row.at("contour_3000_km")), 0.1);
    EXPECT_LT(number(row.at("contour_3000_km")), 0.11);
    const CliRun report = run_cli({"--sea", "--contour", "1e5"});
    EXPECT_NE(report.out.find("  contour_1e5_km          - outside 0.1 to 5000 km\n"), std::string::npos)
        << report.out;
}

TEST(GroundwaveOptions, ARowWithoutThemIsUnchanged)
{
    EXPECT_EQ(lines_of(run_cli({"-F", "csv"}).out).at(0).find("distance"), std::string::npos);
}

struct usage_case {
    std::vector<std::string> args;
    const char* message;
};

TEST(GroundwaveOptions, OutOfTheDomainIsAUsageErrorNamingTheValue)
{
    const usage_case cases[] = {
        {{"--distance", "6000", "--conductivity", "5"},
         "--distance 6000: 6000 km is outside 0.1 to 5000 km"},
        {{"--distance", "50m", "--conductivity", "5"},
         "--distance 50m: 0.05 km is outside 0.1 to 5000 km"},
        {{"--distance", "10yd", "--conductivity", "5"},
         "--distance 10yd: unknown unit 'yd' (km, mi or m)"},
        {{"--distance", "10", "--conductivity", "0.05"},
         "--conductivity 0.05: 0.05 mS/m is outside 0.1 to 5000 mS/m"},
        {{"--distance", "10", "--conductivity", "5", "--permittivity", "81"},
         "--permittivity 81: 81 is outside 1 to 80"},
        {{"--distance", "10", "--conductivity", "5", "--permittivity", "10:20:5"},
         "--permittivity 10:20:5: one value, not a range"},
        {{"--distance", "10"}, "the ground wave needs the ground's --conductivity (mS/m), or --sea"},
        {{"--contour", "2"}, "the ground wave needs the ground's --conductivity (mS/m), or --sea"},
        {{"--conductivity", "5"},
         "--conductivity, --permittivity and --sea are the ground of --distance or --contour: give one "
         "of those"},
        {{"--sea", "--conductivity", "5", "--distance", "1"},
         "--sea is 5000 mS/m and permittivity 80: no --conductivity or --permittivity beside it"},
        {{"--sea", "--contour", "2,,0.5"}, "--contour 2,,0.5: '' is not a field in mV/m"},
        {{"--sea", "--contour", "2,x"}, "--contour 2,x: 'x' is not a field in mV/m"},
        {{"--sea", "--contour", "0"}, "--contour 0: 0 mV/m: a contour is a field above 0"},
        {{"--sea", "--contour", "0.5,2,.50"}, "--contour 0.5,2,.50: .50 mV/m twice: each contour once"},
        {{"--sea=yes", "--distance", "1"}, "option '--sea' takes no value"},
        {{"--plot", "fig7", "--sea"},
         "--plot fig7 draws a chart: the ground wave's options go with --plot groundwave or the rows"},
    };
    for (const usage_case& c : cases) {
        const CliRun run = run_cli(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("varnok: ") + c.message + "\nTry 'varnok --help'.\n");
    }
}

// A stations file with ground columns: each station's cells stand in for the options, which
// fill the cells left empty; a station with neither is a bad record with its line.
TEST(GroundwaveOptions, AStationsFileMayCarryTheGroundAndTheDistance)
{
    char name[] = "/tmp/varnok-ground-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    std::ofstream(name, std::ios::binary) << "freq,height,power,Conductivity,distance,permittivity\n"
                                             "1.0,0.25wl,1,5,36.11,\n"
                                             "1.0,0.25wl,1,,20,\n"
                                             "1.0,0.25wl,1,6,62.5mi,4\n"
                                             "1.0,0.25wl,1,0.01,10,\n";
    const CliRun alone = run_cli({"--stations", name, "-F", "csv"});
    const CliRun filled = run_cli({"--stations", name, "-F", "csv", "--conductivity", "10"});
    std::remove(name);
    EXPECT_EQ(alone.status, 1);
    const auto rows = csv_rows(alone.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("conductivity_ms_m"), "5");
    EXPECT_EQ(rows[0].at("permittivity"), "15");
    EXPECT_EQ(rows[1].at("permittivity"), "4");
    EXPECT_DOUBLE_EQ(number(rows[1].at("distance_km")), 62.5 * 1.609344);
    const groundwave::ground g(1.0, 5.0, 15.0);
    EXPECT_DOUBLE_EQ(number(rows[0].at("field_at_distance")),
                     number(rows[0].at("field_1km")) * g.attenuation(36.11) / 36.11);
    const std::string p = std::string("varnok: ") + name + ":";
    EXPECT_EQ(alone.err,
              p + "3: no conductivity value (a conductivity cell, or --conductivity or --sea)\n" + p +
                  "5: conductivity '0.01': 0.01 mS/m is outside 0.1 to 5000 mS/m\n");
    const auto filled_rows = csv_rows(filled.out);
    ASSERT_EQ(filled_rows.size(), 3u);
    EXPECT_EQ(filled_rows[1].at("conductivity_ms_m"), "10");
    EXPECT_EQ(filled_rows[1].at("distance_km"), "20");
}

struct ReadBackCase {
    std::vector<std::string> written; // the options of the rows written
    std::vector<std::string> again;   // the options that ask for what the rows do not record
};

// varnok's own CSV with the ground wave's columns reads back as the same rows: its ground and
// distance are read under the names varnok writes, and the columns it computes are made anew,
// not carried beside the new ones.
TEST(GroundwaveOptions, VarnoksOwnCsvWithTheGroundWaveReadsBackAsTheSameRows)
{
    const ReadBackCase cases[] = {
        {{"-f", "1", "-H", "0.25wl", "--distance", "10:20:10", "--conductivity", "5"}, {}},
        {{"-f", "1", "-H", "0.25wl", "--distance", "10", "--conductivity", "5", "--contour", "0.5"},
         {"--contour", "0.5"}},
        {{"-f", "0.7:0.8:0.1", "-H", "60m", "-p", "5", "--rule", "1991", "--radials", "90",
          "--radial-length", "0.2wl", "--distance", "3mi", "--sea", "--contour", "2,0.025"},
         {"--contour", "2,0.025", "--radials", "90", "--radial-length", "0.2wl"}},
        {{"-f", "0.7", "-H", "60m", "--over-sea", "--distance", "3", "--conductivity", "2:4:1",
          "--permittivity", "10"},
         {"--over-sea"}},
        {{"-f", "1", "-H", "75m", "--field-1km", "300", "--distance", "1500m", "--conductivity", "8"},
         {}},
    };
    for (const ReadBackCase& c : cases) {
        std::vector<std::string> args = c.written;
        args.insert(args.end(), {"-F", "csv"});
        const CliRun written = run_cli(args);
        ASSERT_EQ(written.status, 0) << written.err;
        const temp_file file(written.out);
        std::vector<std::string> again = {"--stations", file.path(), "-F", "csv"};
        again.insert(again.end(), c.again.begin(), c.again.end());
        const CliRun read = run_cli(again);
        EXPECT_EQ(read.status, 0) << read.err;
        EXPECT_EQ(read.err, "");
        EXPECT_EQ(read.out, written.out) << c.written[1];
    }
}

// The ground's columns under varnok's names hold plain numbers in the name's unit, and a
// quantity given under both of its names is refused as a doubled column.
TEST(GroundwaveOptions, TheGroundColumnsUnderVarnoksNamesTakeTheirUnits)
{
    const temp_file file("call,freq,height,power,conductivity_ms_m,distance_km\n"
                         "KAAA,1.0,0.25wl,1,5,36.11\n"
                         "KBBB,1.0,0.25wl,1,5,36.11km\n");
    const std::string path = file.path();
    const CliRun run = run_cli({"--stations", path, "-F", "csv"});
    const temp_file doubled_file(
        "freq,height,power,conductivity,distance,DISTANCE_KM\n1,0.25wl,1,5,3,3\n");
    const std::string doubled = doubled_file.path();
    const CliRun twice = run_cli({"--stations", doubled});
    EXPECT_EQ(run.status, 1);
    const auto rows = csv_rows(run.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("call"), "KAAA");
    EXPECT_EQ(rows[0].at("distance_km"), "36.11");
    EXPECT_EQ(lines_of(run.out).at(0).find("distance_km"), lines_of(run.out).at(0).rfind("distance_km"));
    EXPECT_EQ(run.err, "varnok: " + path +
                           ":3: distance '36.11km': a plain number in km, the unit of its column\n");
    EXPECT_EQ(twice.status, 2);
    EXPECT_EQ(twice.err, "varnok: " + doubled +
                             ":1: two 'distance' columns in the header ('distance' and "
                             "'DISTANCE_KM')\nTry 'varnok --help'.\n");
}

} // namespace

namespace {

TEST(GroundwaveOptions, HelpNamesTheOptionsAndTheColumns)
{
    const CliRun run = run_cli({"--help"});
    for (const char* text :
         {"--distance D", "--conductivity S", "--permittivity E", "--sea", "--contour V", "groundwave",
          "distance_km", "groundwave_db", "field_at_distance", "contour_V_km"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

} // namespace

namespace {

// A known field at 1 km stands in for Figure 8's: the field columns take it, the class verdicts
// compare it scaled to 1 kW, and the ground wave carries it.
TEST(KnownField, TheFieldColumnsAndVerdictsTakeItAndTheGroundWaveCarriesIt)
{
    const CliRun run = run_cli({"--field-1km", "724mV/m", "-p", "4", "--rule", "1991", "--radials", "90",
                                "--conductivity", "5", "--distance", "36.11", "-F", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto row = csv_rows(run.out).at(0);
    EXPECT_EQ(row.at("field_1km"), "724");
    EXPECT_EQ(row.at("field_1kw_1km"), "362");
    EXPECT_DOUBLE_EQ(number(row.at("field_1mi")), 724 / 1.609344);
    EXPECT_EQ(row.at("a_field_ok"), "true"); // 362 mV/m for 1 kW reaches class A's 362 of 1991
    EXPECT_EQ(row.at("a_ok"), "true");
    EXPECT_EQ(row.at("figure8_1kw_1km"), "305.7"); // the chart's reading, beside the known field
    EXPECT_EQ(row.at("ground_correction"), "0");   // a measured field holds its ground's effect
    const groundwave::ground g(1.0, 5.0, 15.0);
    EXPECT_DOUBLE_EQ(number(row.at("field_at_distance")), 724 * g.attenuation(36.11) / 36.11);
    // Without it the same station is judged by the chart: 305.7 mV/m for 1 kW.
    EXPECT_EQ(csv_rows(run_cli({"-p", "4", "--rule", "1991", "-F", "csv"}).out).at(0).at("a_field_ok"),
              "false");
}

TEST(KnownField, AStationsFileMayCarryItAndThenLeaveTheHeightOut)
{
    char name[] = "/tmp/varnok-known-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    std::ofstream(name, std::ios::binary)
        << "freq,height,power,field_1km\n1.0,,1,400\n1.0,75m,1,\n1.0,,1,\n";
    const CliRun run = run_cli({"--stations", name, "-F", "csv"});
    std::remove(name);
    EXPECT_EQ(run.status, 1);
    const auto rows = csv_rows(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("field_1km"), "400");
    EXPECT_EQ(rows[0].at("height_wl"), "0.25");
    EXPECT_EQ(rows[0].at("a_field_ok"), "true");
    EXPECT_EQ(rows[1].at("height_m"), "75");
    EXPECT_EQ(run.err, std::string("varnok: ") + name + ":4: no height value\n");
}

TEST(KnownField, BadUsesAreUsageErrors)
{
    const usage_case cases[] = {
        {{"--field-1km", "0.5"}, "--field-1km 0.5: 0.5 mV/m is outside 1 to 100000 mV/m"},
        {{"--field-1km", "300:400:50"}, "--field-1km 300:400:50: one field, not a range"},
        {{"--field-1km", "300", "-p", "1:2:1"},
         "--field-1km 300: a field is known at one power, not a range of them"},
        {{"--field-1km", "300V"}, "--field-1km 300V: unknown unit 'V' (mV/m)"},
        {{"--plot", "fig8", "--field-1km", "300"},
         "--field-1km 300: the charts show Figure 8's field; only --plot groundwave takes a known "
         "field"},
        {{"--stations", "-", "--field-1km", "300"},
         "--stations takes the stations from its file: no --freq, --height, --power or --field-1km "
         "beside it"},
    };
    for (const usage_case& c : cases) {
        const CliRun run = run_cli(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, std::string("varnok: ") + c.message + "\nTry 'varnok --help'.\n");
    }
}

} // namespace

} // namespace cli_groundwave_tests
