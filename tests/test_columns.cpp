// The table of output columns: each column found by its name, --columns choosing among a run's,
// and the manual page's and --help's lists of columns held to the table.
#include "cli/array_rows.h"
#include "cli/columns.h"
#include "cli/help.h"
#include "cli/study_run.h"
#include "cli/survey_rows.h"
#include "cli/usage_error.h"
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace columns_tests {

namespace {

std::vector<cli::column> every_column()
{
    std::vector<cli::column> all = cli::station_columns();
    for (const std::vector<cli::column>& more :
         {cli::groundwave_columns_of(true, {"0.5"}), cli::groundwave_columns_of(false, {}, true),
          cli::ground_system_columns()})
        all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Each of the station rows' columns is found by its name, in any case; no other name is one. A
// mixed path's column is the exception: a stations file's own "path" (a file's path, say) is
// carried as it was before mixed paths.
TEST(Columns, EachIsFoundByItsName)
{
    for (const cli::column& c : every_column()) {
        if (c.name == "path")
            continue;
        EXPECT_EQ(cli::station_column_named(c.name), c.spec) << c.name;
        std::string upper = c.name;
        for (char& ch : upper)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(cli::station_column_named(upper), c.spec) << upper;
    }
    for (const char* other :
         {"call", "freq", "height", "power", "contour__km", "contour_km", "d_ok", "a_", "path", "PATH"})
        EXPECT_EQ(cli::station_column_named(other), nullptr) << other;
}

// The columns of the station rows and of the survey's rows have one name each.
TEST(Columns, NoNameIsGivenTwice)
{
    for (const std::vector<cli::column>& run : {every_column(), cli::survey_columns()}) {
        std::set<std::string> names;
        for (const cli::column& c : run)
            EXPECT_TRUE(names.insert(c.name).second) << c.name;
    }
}

TEST(Columns, AreChosenByNameInTheOrderGiven)
{
    const std::vector<cli::column> chosen =
        cli::chosen_columns(cli::station_columns(), {"c_ok", "freq_mhz", "height_m"},
                            "c_ok,freq_mhz,height_m");
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen[0].name, "c_ok");
    EXPECT_EQ(chosen[0].index, 2); // class C's own verdict, not class A's
    EXPECT_EQ(chosen[1].name, "freq_mhz");
    EXPECT_EQ(chosen[2].name, "height_m");
    try {
        cli::chosen_columns(cli::station_columns(), {"freq_mhz", "distance_km"}, "freq_mhz,distance_km");
        FAIL() << "a column the rows do not have was chosen";
    } catch (const cli::usage_error& e) {
        EXPECT_STREQ(e.what(), "--columns freq_mhz,distance_km: no column 'distance_km' in these rows");
    }
}

struct Chosen {
    const char* name;
    std::vector<std::string> args;
    const char* file; // the text of the file of "@" (stations or survey), or nullptr

    int status;
    const char* out;
    const char* err; // nullptr where standard error is not looked at (a survey's notes)
};

void PrintTo(const Chosen& c, std::ostream* os) { *os << c.name; }

class ColumnsOption : public ::testing::TestWithParam<Chosen> {};

// --columns writes only the columns named, in their order, in every format; a name the rows do
// not have is a usage error naming it, before any row.
TEST_P(ColumnsOption, WritesTheColumnsNamedInTheirOrder)
{
    const Chosen& c = GetParam();
    const temp_file file(c.file ? c.file : "");
    std::vector<std::string> args = c.args;
    for (std::string& a : args)
        if (a == "@")
            a = file.path();
    const CliRun run = run_cli(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
    if (c.err) {
        EXPECT_EQ(run.err, c.err);
    }
}

const char stations[] = "call,freq,height,power\nWAAA,1.0,0.25wl,1\nWBBB,1.2,75m,250W\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Formats, ColumnsOption, ::testing::Values(
    Chosen{"csv_sweep", {"-f", "0.54:0.64:0.1", "--columns", "c_ok,freq_mhz", "-F", "csv"}, nullptr, 0,
           "c_ok,freq_mhz\r\ntrue,0.54\r\ntrue,0.64\r\n", ""},
    Chosen{"json_sweep", {"-f", "0.54:0.64:0.1", "--columns", "freq_mhz,rule", "-F", "json"}, nullptr, 0,
           "{\"freq_mhz\":0.54,\"rule\":\"2016\"}\n{\"freq_mhz\":0.64,\"rule\":\"2016\"}\n", ""},
    Chosen{"table_sweep", {"-f", "0.54:0.64:0.1", "--columns", " height_m , freq_mhz"}, nullptr, 0,
           "height_m  freq_mhz\n  138.75     0.540\n  117.07     0.640\n", ""},
    Chosen{"report", {"--columns", "field_1km,freq_mhz"}, nullptr, 0,
           "station\n  freq_mhz    1.000 MHz\nfield\n  field_1km  305.70 mV/m\n", ""},
    Chosen{"ground_wave", {"--conductivity", "5", "--distance", "10:20:10", "--contour", "1",
                           "--columns", "distance_km,contour_1_km", "-F", "csv"}, nullptr, 0,
           "distance_km,contour_1_km\r\n10,43.556555242215154\r\n20,43.556555242215154\r\n", ""},
    Chosen{"carried_cells", {"--stations", "@", "--columns", "call,field_1mi", "-F", "csv"}, stations, 0,
           "call,field_1mi\r\nWAAA,189.95317346695296\r\nWBBB,98.5083980120487\r\n", ""},
    Chosen{"survey", {"--survey", "@", "-f", "1.0", "--columns", "radial,points", "-F", "csv"},
           "distance,field\n1,280\n2,130\n4,60\n8,25\n", 0,
           "radial,points\r\n1,4\r\neffective,4\r\n", nullptr},
    Chosen{"unknown_name", {"--columns", "freq_mhz,freq"}, nullptr, 2, "",
           "varnok: --columns freq_mhz,freq: no column 'freq' in these rows\nTry 'varnok --help'.\n"},
    Chosen{"ground_wave_column_without_the_ground_wave", {"--columns", "distance_km"}, nullptr, 2, "",
           "varnok: --columns distance_km: no column 'distance_km' in these rows\nTry 'varnok --help'.\n"},
    Chosen{"unknown_in_a_stations_file", {"--stations", "@", "--columns", "callsign"}, stations, 2, "",
           "varnok: --columns callsign: no column 'callsign' in these rows\nTry 'varnok --help'.\n"},
    Chosen{"a_name_twice", {"--columns", "rule,rule"}, nullptr, 2, "",
           "varnok: --columns rule,rule: 'rule' twice: each column once\nTry 'varnok --help'.\n"},
    Chosen{"an_empty_name", {"--columns", "rule,"}, nullptr, 2, "",
           "varnok: --columns rule,: an empty name: NAME,NAME...\nTry 'varnok --help'.\n"},
    Chosen{"with_a_chart", {"--plot", "fig8", "--columns", "rule"}, nullptr, 2, "",
           "varnok: --columns chooses the rows' columns: --plot draws one station as SVG\nTry 'varnok --help'.\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

// The names the manual page's OUTPUT section gives its columns: .B name, .BR a ", " b, and the
// families as .IB class _min_field and .BI contour_ field _km.
std::set<std::string> manual_column_names()
{
    std::ifstream in(std::string(VARNOK_SOURCE_DIR) + "/man/varnok.1.in");
    std::set<std::string> names;
    bool output = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".SH", 0) == 0)
            output = line == ".SH OUTPUT";
        if (!output || line.size() < 3 || line[0] != '.' || (line[1] != 'B' && line[1] != 'I'))
            continue;
        if (line.rfind(".IB class ", 0) == 0) {
            names.insert("{class}" + line.substr(10));
            continue;
        }
        if (line.rfind(".BI contour_ ", 0) == 0) {
            names.insert("contour_{field}_km");
            continue;
        }
        std::istringstream words(line.substr(line.find(' ') + 1));
        for (std::string w; words >> w;)
            if (w.find('"') == std::string::npos)
                names.insert(w);
    }
    return names;
}

std::string manual_name(const cli::column& c)
{
    switch (c.spec->family) {
    case cli::column_family::per_class: return std::string("{class}_") + c.spec->name;
    case cli::column_family::per_contour: return "contour_{field}_km";
    default: return c.name;
    }
}

// Every column of every run's table: the stations', the ground wave's and ground system's, the
// survey's, the study's and the array's.
std::vector<cli::column> every_runs_column()
{
    std::vector<cli::column> all = every_column();
    all.insert(all.end(), cli::survey_columns().begin(), cli::survey_columns().end());
    all.insert(all.end(), cli::study_columns().begin(), cli::study_columns().end());
    const std::vector<cli::column> array = cli::every_array_column();
    all.insert(all.end(), array.begin(), array.end());
    return all;
}

TEST(Columns, TheManualPageListsEachColumn)
{
    const std::set<std::string> listed = manual_column_names();
    ASSERT_FALSE(listed.empty());
    const std::vector<cli::column> all = every_runs_column();
    for (const cli::column& c : all)
        EXPECT_TRUE(listed.count(manual_name(c)))
            << manual_name(c) << " is not in the manual page's OUTPUT";
}

// --help's paragraphs of columns name each column of the tables as a word of their own (a
// class's as {class}_NAME, the contours' as contour_V_km), so that a column added to a table and
// not to the help fails here.
TEST(Columns, TheHelpNamesEachColumn)
{
    std::set<std::string> words;
    {
        std::string help = cli::help_text();
        for (char& c : help)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '{' || c == '}'))
                c = ' ';
        std::istringstream in(help);
        for (std::string w; in >> w;)
            words.insert(w);
    }
    for (const cli::column& c : every_runs_column()) {
        const std::string name = c.spec->family == cli::column_family::per_contour ? "contour_V_km"
                                                                                   : manual_name(c);
        EXPECT_TRUE(words.count(name))
            << name << " is not in --help's columns";
    }
}

} // namespace

} // namespace columns_tests
