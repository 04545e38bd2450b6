// The survey on the command line: a file made from the model read back as rows in the three
// formats, the units of its distances, the power and the rule, a radial too short to fit, the bad
// records reported by their lines, and the usage errors.
#include "cli/survey_file.h"
#include "groundwave/groundwave.h"
#include "support/cli_run.h"
#include "support/temp_file.h"
#include "support/text_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace survey_cli_tests {

namespace {

// Six radials 60 degrees apart over 8 mS/m, no noise, their fields at 1 km making a pattern
// whose effective field is sqrt(67200) = 259.23 mV/m (see test_survey.cpp).
const double radial_fields[6] = {300, 240, 180, 210, 270, 330};
const double effective = std::sqrt(67200.0);

// The first radials of them (all six unless told), distances in a unit.
std::string six_radials(const char* unit = "km", double per_km = 1.0, int radials = 6)
{
    std::string text = "Bearing,Distance,Field,Radial,notes\n";
    const groundwave::ground g(1.0, 8.0, 15.0);
    for (int r = 0; r < radials; ++r)
        for (double d : {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.4, 3.0, 4.0, 5.0, 7.0, 9.0,
                         11.0, 15.0}) {
            char line[160];
            std::snprintf(line, sizeof line, "%s,%.17g %s,%.17g,R%d,\n",
                          d == 0.2 ? std::to_string(60 * r).c_str() : "", d * per_km, unit,
                          g.field(radial_fields[r], d), r + 1);
            text += line;
        }
    return text;
}

class SurveyFile : public ::testing::Test {
protected:
    temp_file file;
    const std::string path = file.path();
    void write(const std::string& text) { file.write(text); }
};

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The cells of a CSV line that quotes nothing.
std::vector<std::string> cells_of(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.push_back("");
    return cells;
}

TEST_F(SurveyFile, GivesEachRadialsFitAndTheEffectiveFieldInEveryFormat)
{
    write(six_radials());
    const CliRun csv = run_cli({"--survey", path, "-f", "1.0", "-F", "csv", "-p", "4"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = lines_of(csv.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "radial,bearing_deg,points,excluded,conductivity_ms_m,field_1km,rms_residual_db,"
              "max_residual_db,field_1kw_1km,rule,a_min_field,a_field_ok,bd_min_field,bd_field_ok,"
              "c_min_field,c_field_ok");
    const std::vector<std::string> first = cells_of(lines[1]);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ((std::vector<std::string>(first.begin(), first.begin() + 4)),
              (std::vector<std::string>{"R1", "0", "17", "1"}));
    EXPECT_NEAR(number(first[4]), 8.0, 8e-6);
    EXPECT_NEAR(number(first[5]), 300.0, 300e-6);
    EXPECT_EQ((std::vector<std::string>(first.begin() + 8, first.end())),
              std::vector<std::string>(8, ""));
    // At 4 kW: effective,,102,6,,259.2...,,,129.6...,2016,275,false,215,false,180,false
    const std::vector<std::string> cells = cells_of(lines[7]);
    ASSERT_EQ(cells.size(), 16u);
    EXPECT_EQ(cells[0], "effective");
    EXPECT_EQ(cells[1], "");
    EXPECT_EQ(cells[2], "102");
    EXPECT_EQ(cells[3], "6");
    EXPECT_EQ(cells[4], "");
    EXPECT_NEAR(number(cells[5]), effective, 1e-6 * effective);
    EXPECT_NEAR(number(cells[8]), effective / 2, 1e-6 * effective);
    EXPECT_EQ(cells[9], "2016");
    EXPECT_EQ((std::vector<std::string>(cells.begin() + 10, cells.end())),
              (std::vector<std::string>{"275", "false", "215", "false", "180", "false"}));
    // Without -H the five heights are not looked for, and the user is told so.
    const std::string said = "varnok: " + path + ": ";
    EXPECT_EQ(csv.err, said +
                           "no antenna height (-H HEIGHT): points within five antenna heights were "
                           "not left out, only those within one wavelength\n" +
                           said +
                           "radials R1, R2, R3, R4, R5, R6 each: 1 point left out, within one "
                           "wavelength (300 m)\n");

    const CliRun json = run_cli({"--survey", path, "-f", "1.0", "-F", "json", "--rule", "1991"});
    const std::vector<std::string> objects = lines_of(json.out);
    ASSERT_EQ(objects.size(), 7u);
    EXPECT_NE(objects[0].find("{\"radial\":\"R1\",\"bearing_deg\":0,\"points\":17,\"excluded\":1,"),
              std::string::npos);
    EXPECT_NE(objects[0].find("\"field_1kw_1km\":null,\"rule\":null,"), std::string::npos);
    EXPECT_NE(objects[6].find(
                  "\"rule\":\"1991\",\"a_min_field\":362,\"a_field_ok\":false,\"bd_min_field\":282,"
                  "\"bd_field_ok\":false,\"c_min_field\":241,\"c_field_ok\":true}"),
              std::string::npos);

    const CliRun table = run_cli({"--survey", path, "-f", "1.0"});
    const auto last = table_row(table.out, 7);
    EXPECT_EQ(last.at("radial"), "effective");
    EXPECT_EQ(last.at("field_1km"), "259.2");
    EXPECT_EQ(last.at("conductivity_ms_m"), "-");
    EXPECT_EQ(last.at("a_field_ok"), "<");
    EXPECT_EQ(last.at("bd_field_ok"), ">");
    EXPECT_EQ(table_row(table.out, 1).at("conductivity_ms_m"), "8.00");
}

TEST_F(SurveyFile, TakesDistancesInMetresAndMiles)
{
    write(six_radials("km", 1.0, 1));
    const std::string in_km = run_cli({"--survey", path, "-f", "1.0", "-F", "csv"}).out;
    for (auto [unit, per_km] : {std::pair{"m", 1000.0}, {"MI", 1.0 / 1.609344}}) {
        write(six_radials(unit, per_km, 1));
        const CliRun r = run_cli({"--survey", path, "-f", "1.0", "-F", "csv"});
        EXPECT_EQ(r.status, 0) << r.err;
        const auto a = lines_of(in_km), b = lines_of(r.out);
        ASSERT_EQ(a.size(), b.size());
        // The same fit to the last digits the conversion leaves.
        EXPECT_EQ(a.back().substr(0, 24), b.back().substr(0, 24)) << unit;
    }
}

TEST_F(SurveyFile, ARadialTooShortToFitIsSaidAndLeftOutOfTheEffectiveField)
{
    write(six_radials() + "90,5,100,R7,\n,0.1,2000,R7,\n");
    const CliRun r = run_cli({"--survey", path, "-f", "1.0", "-F", "csv"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[7], "R7,90,1,1,,,,,,,,,,,,");
    EXPECT_NE(lines[8].find("effective,,102,6,,259.22"), std::string::npos);
    EXPECT_NE(
        r.err.find(
            ": radial R7: 1 point left to fit, fewer than 3: not fitted and left out of the effective "
            "field\n"),
        std::string::npos);
}

TEST_F(SurveyFile, ReportsEachBadRecordWithItsLineAndUsesTheRest)
{
    write(six_radials() +
          ",abc,10,R1,\n"     // 110
          ",-1,10,R1,\n"      // 111
          ",5,0,R1,\n"        // 112
          ",6000km,1,R1,\n"   // 113
          ",5 ft,10,R1,\n"    // 114
          "90,5,10,R1,\n"     // 115: R1 was given bearing 0 on line 2
          ",5,10,,\n"         // 116
          ",5,10,R1,,extra\n" // 117
          ",5,100001,R1,\n"); // 118: no station's field near its antenna, let alone at 5 km
    const CliRun r = run_cli({"--survey", path, "-f", "1.0", "-F", "csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.out).size(), 8u);
    const std::string at = "varnok: " + path + ":";
    for (const std::string& message :
         {at + "110: distance 'abc': not a number\n", at + "111: distance '-1': not more than 0\n",
          at + "112: field '0': not more than 0\n", at + "113: distance '6000km': beyond 5000 km\n",
          at + "114: distance '5 ft': unknown unit 'ft' (km, mi or m)\n",
          at + "115: bearing 90, but radial R1 has bearing 0 on line 2\n", at + "116: no radial label\n",
          at + "117: 6 cells, but the header names 5 columns\n",
          at + "118: field '100001': above 100000 mV/m\n"})
        EXPECT_NE(r.err.find(message), std::string::npos) << message << "\nin\n" << r.err;
}

struct UsageCase {
    const char* what;
    std::vector<std::string> args;
    const char* file; // written to the temporary file, whose name replaces "@" in args and message
    const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.what; }

class SurveyUsage : public SurveyFile, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(SurveyUsage, IsAUsageError)
{
    const UsageCase& c = GetParam();
    write(c.file);
    std::vector<std::string> args = c.args;
    for (std::string& a : args)
        if (a == "@")
            a = path;
    const CliRun r = run_cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    std::string message = c.message;
    if (const std::size_t at = message.find('@'); at != std::string::npos)
        message.replace(at, 1, path);
    EXPECT_EQ(r.err, "varnok: " + message + "\nTry 'varnok --help'.\n");
}

const char one_radial[] = "distance,field\n1,300\n2,140\n3,90\n";

INSTANTIATE_TEST_SUITE_P(
    Survey, SurveyUsage,
    ::testing::Values(
        UsageCase{"no frequency",
                  {"--survey", "@"},
                  one_radial,
                  "--survey needs the frequency the survey was made on: -f FREQ"},
        UsageCase{"no such file",
                  {"--survey", "/nonexistent/survey.csv", "-f", "1"},
                  one_radial,
                  "--survey /nonexistent/survey.csv: No such file or directory"},
        UsageCase{"no field column",
                  {"--survey", "@", "-f", "1"},
                  "distance,volts\n1,2\n",
                  "@:1: no 'field' column in the header (it needs distance and field, and radial and "
                  "bearing for "
                  "several radials)"},
        UsageCase{"a radial without a bearing",
                  {"--survey", "@", "-f", "1"},
                  "radial,bearing,distance,field\nN,0,1,300\nN,,2,140\nE,,1,300\n",
                  "@: radial E has no bearing (a survey of several radials needs a bearing for each)"},
        // The effective field would depend on the file's order: refused, naming both.
        UsageCase{"two radials on one bearing",
                  {"--survey", "@", "-f", "1"},
                  "radial,bearing,distance,field\nA,10,1,300\nA,,2,140\nS,180,1,300\n"
                  "B,,2,150\nB,10.0,1,310\n",
                  "@:6: radial B has bearing 10, as radial A has on line 2: a pattern takes one "
                  "field at a bearing; join the two radials or correct a bearing"},
        UsageCase{"north as 0 and as 360",
                  {"--survey", "@", "-f", "1"},
                  "radial,bearing,distance,field\nN,360,1,300\nS,180,1,300\nM,0 deg,1,290\n",
                  "@:4: radial M has bearing 0 (north, 0 or 360), as radial N has on line 2: a "
                  "pattern takes one field at a bearing; join the two radials or correct a bearing"},
        UsageCase{
            "no measurements", {"--survey", "@", "-f", "1"}, "distance,field\n", "@: no measurements"},
        UsageCase{"a radial named as the effective field's row",
                  {"--survey", "@", "-f", "1"},
                  "radial,bearing,distance,field\nN,0,1,300\nEffective,180,1,300\n",
                  "@: radial Effective: the name of the effective field's row; name the radial "
                  "otherwise (by its "
                  "bearing, say)"},
        UsageCase{"a range",
                  {"--survey", "@", "-f", "0.6:1.0:0.1"},
                  one_radial,
                  "--freq 0.6:1.0:0.1: a range; a survey is of one station"},
        UsageCase{"an unknown rule",
                  {"--survey", "@", "-f", "1", "--rule", "1983"},
                  one_radial,
                  "--rule 1983: not a rule: 2016 (or current, the rule in force) or 1991"},
        UsageCase{"a ground system",
                  {"--survey", "@", "-f", "1", "--radials", "90"},
                  one_radial,
                  "--radials corrects the Figure 8 field: a survey measures the field itself"},
        UsageCase{"a permittivity out of range",
                  {"--survey", "@", "-f", "1", "--permittivity", "81"},
                  one_radial,
                  "--permittivity 81: 81 is outside 1 to 80"},
        UsageCase{"a conductivity",
                  {"--survey", "@", "-f", "1", "--conductivity", "8"},
                  one_radial,
                  "--conductivity: a survey finds the conductivity and the field at 1 km from its "
                  "measurements"},
        UsageCase{"a distance",
                  {"--survey", "@", "-f", "1", "--distance", "10"},
                  one_radial,
                  "--distance goes with the ground wave's rows, not with --survey"},
        UsageCase{"no height",
                  {"--survey", "@", "-f", "1", "-H", "0m"},
                  one_radial,
                  "--height 0m: not more than 0"},
        UsageCase{"beside stations",
                  {"--survey", "@", "-f", "1", "--stations", "@"},
                  one_radial,
                  "--survey and --stations: one at a time"},
        UsageCase{"another chart",
                  {"--survey", "@", "-f", "1", "--plot", "fig8"},
                  one_radial,
                  "--plot fig8 with --survey: the survey's exhibit is --plot survey"},
        UsageCase{"the exhibit without a survey",
                  {"--plot", "survey", "-f", "1"},
                  one_radial,
                  "--plot survey is for a field survey: it needs --survey FILE"}));

// A radial whose bearing stood only on a bad line: the run's error names that line and its bad
// cell, where it said only that the radial had no bearing (a proof's monitoring_point 'maybe' on
// a radial's first line, or any other bad cell there).
TEST_F(SurveyFile, ARadialsBearingOnABadLineNamesTheBadCell)
{
    const temp_file towers("field_ratio,phase,spacing,orientation,height\n1,0,0,0,90\n1,90,90,90,90\n");
    const char no_bearing[] =
        ": radial SW has no bearing (a survey of several radials needs a bearing for each): its "
        "bearing is on line 4, not read (";
    write("radial,bearing,distance,field,monitoring_point\nNE,45,1,300,yes\nNE,,2,150,\n"
          "SW,225,1,200,maybe\nSW,,2,100,\n");
    const CliRun proof = run_cli({"--survey", path, "--array", towers.path(), "-f", "1.0", "-p", "5"});
    EXPECT_EQ(proof.status, 2);
    EXPECT_EQ(proof.err, "varnok: " + path + ":4: monitoring_point 'maybe': not yes or no\nvarnok: " +
                             path + no_bearing + "monitoring_point 'maybe': not yes or no)\n" +
                             "Try 'varnok --help'.\n");
    write("radial,bearing,distance,field\nNE,45,1,300\nNE,,2,150\nSW,225,1,-200\nSW,,2,100\n");
    const CliRun fit = run_cli({"--survey", path, "-f", "1.0"});
    EXPECT_EQ(fit.status, 2);
    EXPECT_NE(fit.err.find(path + no_bearing + "field '-200': not more than 0)\n"), std::string::npos)
        << fit.err;
}

// North is bearing 0 however it is written: 360 or -0.
TEST_F(SurveyFile, NorthIsBearingZero)
{
    for (const char* north : {"0", "-0", "360", "-0.0 deg"}) {
        write(std::string("radial,bearing,distance,field\nN,") + north +
              ",1,300\nN,,2,140\nN,,3,90\n"
              "S,180,1,300\nS,,2,140\nS,,3,90\n");
        EXPECT_EQ(lines_of(run_cli({"--survey", path, "-f", "1", "-F", "csv"}).out).at(1).substr(0, 4),
                  "N,0,")
            << north;
        EXPECT_EQ(lines_of(run_cli({"--survey", path, "-f", "1"}).out).at(1).substr(0, 22),
                  "N                  0.0")
            << north;
    }
}

// A label is the file's text: quoted again in CSV, a string in JSON, shown safely in the table.
TEST_F(SurveyFile, KeepsALabelsCommasAndQuotes)
{
    write("radial,bearing,distance,field\n\"N, \"\"old\"\"\",0,1,300\n,,2,140\n,,3,90\n");
    const CliRun empty_label = run_cli({"--survey", path, "-f", "1", "-F", "csv"});
    EXPECT_NE(empty_label.err.find(":3: no radial label"), std::string::npos);
    write(
        "radial,bearing,distance,field\n\"N, \"\"old\"\"\x1b\",0,1,300\n\"N, \"\"old\"\"\x1b\",,2,140\n"
        "\"N, \"\"old\"\"\x1b\",,3,90\n");
    const CliRun csv = run_cli({"--survey", path, "-f", "1", "-F", "csv"});
    EXPECT_EQ(lines_of(csv.out).at(1).rfind("\"N, \"\"old\"\"\x1b\",0,3,", 0), 0u) << csv.out;
    const CliRun json = run_cli({"--survey", path, "-f", "1", "-F", "json"});
    EXPECT_EQ(json.out.rfind("{\"radial\":\"N, \\\"old\\\"\\u001b\",", 0), 0u) << json.out;
    const CliRun table = run_cli({"--survey", path, "-f", "1"});
    EXPECT_EQ(lines_of(table.out).at(1).rfind("N, \"old\"\\x1B  ", 0), 0u) << table.out;
    EXPECT_NE(table.err.find(": radial N, \"old\"\\x1B: "), std::string::npos);
}

TEST_F(SurveyFile, OneRadialNeedsNoBearingAndIsItsOwnEffectiveField)
{
    write(one_radial);
    const CliRun r = run_cli({"--survey", path, "-f", "1", "-F", "csv"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> radial = cells_of(lines[1]), last = cells_of(lines[2]);
    EXPECT_EQ((std::vector<std::string>(radial.begin(), radial.begin() + 4)),
              (std::vector<std::string>{"1", "", "3", "0"}));
    EXPECT_EQ(last[0], "effective");
    EXPECT_EQ(last[5], radial[5]);
    // One radial of three points: every shortfall of 73.186(a)(1) is said, and the run still succeeds.
    EXPECT_NE(r.err.find("1 radial; 73.186(a)(1) asks for six or more\n"), std::string::npos);
    EXPECT_NE(r.err.find("radial 1: 3 points used; 73.186(a)(1) asks for at least 15\n"),
              std::string::npos);
}

} // namespace

namespace {

int occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The exhibit: a panel per radial with its points (those left out hollow), its curve and line,
// the pattern with its circle, and a caption dated by SOURCE_DATE_EPOCH.
TEST_F(SurveyFile, TheExhibitDrawsEveryRadialThePatternAndTheCaption)
{
    write(six_radials() + "90,5,100,R7,\n,0.1,2000,R7,\n");
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const CliRun r =
        run_cli({"--survey", path, "-f", "1.0", "-p", "4", "--rule", "1991", "--plot", "survey"});
    unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& svg = r.out;
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(occurrences(svg, "class=\"radial-panel\""), 7);
    EXPECT_EQ(occurrences(svg, "class=\"fitted-curve\""), 6); // not R7, which is not fitted
    EXPECT_EQ(occurrences(svg, "class=\"inverse-distance\""), 6);
    EXPECT_EQ(occurrences(svg, "class=\"measured-point\""), 6 * 17 + 1);
    EXPECT_EQ(occurrences(svg, "class=\"left-out-point\""), 6 * 1 + 1);
    EXPECT_EQ(occurrences(svg, "class=\"radial-field\""), 6);
    EXPECT_EQ(occurrences(svg, "id=\"effective-circle\""), 1);
    EXPECT_NE(svg.find("Radial R3, 120\xC2\xB0"), std::string::npos);
    EXPECT_NE(svg.find(">8 mS/m, permittivity 15<"), std::string::npos);
    EXPECT_NE(svg.find(">not fitted: 1 point left<"), std::string::npos);
    EXPECT_NE(svg.find(">Effective field 259.2 mV/m at 1 km<"), std::string::npos);
    EXPECT_NE(svg.find(">129.6 mV/m for 1 kW, from 6 radials<"), std::string::npos);
    EXPECT_NE(svg.find(">class C, 241 mV/m: below<"), std::string::npos);
    const std::string station = path.substr(path.rfind('/') + 1);
    // The caption as one text, where a long file name broke it onto a second line.
    const std::string caption =
        text_pattern(";</text>\n<text x=\"40\\.000\" y=\"[0-9.]+\" >").replaced_in(svg, "; ");
    EXPECT_NE(caption.find("id=\"caption\">Station " + station +
                           ". 1.000 MHz; 4 kW during the measurements; "
                           "ground permittivity 15; ground-wave curves of 73.184; rule 1991.<"),
              std::string::npos);
    EXPECT_NE(svg.find("id=\"made\">Made by varnok "), std::string::npos);
    EXPECT_NE(svg.find(" on 2023-11-14.</text>"), std::string::npos);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
}

// With -H 80m a point at 0.4 km, five heights exactly, is used: in the rows and in the exhibit,
// which draw it alike; one at 0.399 km is left out in both.
TEST_F(SurveyFile, APointAtFiveHeightsIsUsed)
{
    write("distance,field\n0.399,1000\n0.4,900\n0.5,500\n1,300\n2,140\n3,90\n");
    const CliRun rows = run_cli({"--survey", path, "-f", "1", "-H", "80m", "-F", "csv"});
    ASSERT_EQ(rows.status, 0) << rows.err;
    EXPECT_EQ(lines_of(rows.out).at(1).substr(0, 7), "1,,5,1,");
    EXPECT_NE(rows.err.find("radial 1: 1 point left out, within five antenna heights (400 m)\n"),
              std::string::npos)
        << rows.err;
    EXPECT_EQ(rows.err.find("no antenna height"), std::string::npos) << rows.err;
    const CliRun svg = run_cli({"--survey", path, "-f", "1", "-H", "80m", "--plot", "survey"});
    ASSERT_EQ(svg.status, 0) << svg.err;
    EXPECT_EQ(occurrences(svg.out, "class=\"measured-point\""), 5);
    EXPECT_EQ(occurrences(svg.out, "class=\"left-out-point\""), 1);
}

// A record past the reader's bound ends the reading with a usage error naming the line it began
// on, in the header or after it.
TEST_F(SurveyFile, ARecordWithoutEndIsAUsageErrorAtItsLine)
{
    const std::string too_long =
        ": a record longer than 1 MiB, not read further (a file without line ends, or a quote not "
        "closed?)\nTry 'varnok --help'.\n";
    const std::string endless(2 << 20, '\0');
    for (const auto& [text, line] : {std::pair<std::string, int>{endless, 1},
                                     {"distance,field\n1,300\n2," + endless, 3},
                                     {"distance,field,note\n1,300,\"open\n" + endless, 2}}) {
        write(text);
        const CliRun r = run_cli({"--survey", path, "-f", "1"});
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_EQ(r.err, "varnok: " + path + ":" + std::to_string(line) + too_long);
    }
}

// The least of a few timings of reading the survey file at path, in seconds: the least, so that
// a moment the machine spends elsewhere does not count.
double least_reading_time(const std::string& path, std::size_t radials_expected)
{
    double least = 1e300;
    for (int k = 0; k < 2; ++k) {
        cli::string_sink err;
        const auto start = std::chrono::steady_clock::now();
        const cli::survey_file read = cli::read_survey_file(path.c_str(), err);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(err.text, "");
        EXPECT_EQ(read.radials.size(), radials_expected);
        least = std::min(least, took.count());
    }
    return least;
}

// A survey of one point a radial reads in time linear in its radials. Each record used to search
// the radials read so far for its label: 100,000 radials took half a minute. Timed against the
// same number of points on one radial, which parses about as many bytes and makes one radial,
// so that the machine's speed and load fall out: the ratio was some 100 for 30,000 radials, and
// is under 2 (the radials' own allocations), with or without the sanitizers.
TEST(SurveyReading, IsLinearInTheRadials)
{
    constexpr int points = 30000;
    std::string many = "radial,bearing,distance,field\n", one = many;
    for (int i = 0; i < points; ++i) {
        const std::string bearing = std::to_string(i * (360.0 / points));
        many += "R" + std::to_string(i) + "," + bearing + ",1,300\n";
        one += "R0," + std::to_string(0.0) + ",1,300\n";
    }
    const temp_file many_file(many), one_file(one);
    const double each_its_radial = least_reading_time(many_file.path(), points);
    const double all_on_one = least_reading_time(one_file.path(), 1);
    EXPECT_LT(each_its_radial, 5.0 * all_on_one)
        << each_its_radial << " s for " << points << " radials, " << all_on_one << " s for one";
}

// A long station label made the caption run off the page's right edge: it is broken after a
// "; " onto a second line, and the line of who made it moves down under it.
TEST_F(SurveyFile, ALongLabelBreaksTheCaptionOntoASecondLine)
{
    write(six_radials("km", 1.0, 2));
    const std::string label = "KAAA-AM Springfield, the station of a long and careful label";
    const CliRun r = run_cli({"--survey", path, "-f", "1.0", "--plot", "survey", "--label", label});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& svg = r.out;
    const auto caption =
        svg.find("id=\"caption\">Station " + label + ". 1.000 MHz; 1 kW during the measurements;");
    ASSERT_NE(caption, std::string::npos) << svg.substr(svg.size() - 600);
    const auto first_end = svg.find("</text>", caption);
    const std::string first = svg.substr(caption + 13, first_end - caption - 13);
    EXPECT_LE(first.size(), 125u) << first;
    EXPECT_EQ(first.back(), ';') << first;
    const auto second = svg.find(">", svg.find("<text", first_end)) + 1;
    EXPECT_EQ(svg.substr(second, svg.find("</text>", second) - second),
              "ground permittivity 15; ground-wave curves of 73.184; rule 2016.");
    EXPECT_GT(svg.find("id=\"made\">Made by varnok "), second);
}

TEST_F(SurveyFile, TheExhibitGoesWholeToTheFileOfOutput)
{
    write(six_radials("km", 1.0, 2));
    const std::string svg_path = path + ".svg";
    const CliRun r =
        run_cli({"--survey", path, "-f", "1.0", "--plot", "survey", "--label", "KAAA", "-o", svg_path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    std::ifstream in(svg_path, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(svg_path.c_str());
    EXPECT_EQ(occurrences(svg, "class=\"radial-panel\""), 2);
    EXPECT_NE(svg.find("id=\"caption\">Station KAAA. 1.000 MHz;"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    const CliRun to_stdout = run_cli({"--survey", path, "-f", "1.0", "--plot", "survey", "-o", "-"});
    EXPECT_EQ(to_stdout.status, 0);
    EXPECT_EQ(occurrences(to_stdout.out, "class=\"radial-panel\""), 2);
    const CliRun bad =
        run_cli({"--survey", path, "-f", "1.0", "--plot", "survey", "-o", "/nonexistent/dir/x.svg"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("varnok: /nonexistent/dir/x.svg: "), std::string::npos) << bad.err;
}

} // namespace

} // namespace survey_cli_tests
