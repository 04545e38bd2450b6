// The command line's judging: the class minimums of each rule, the staff's ground corrections and
// the verdicts they lead to, as a user reads them in the table. (A stations file that judges each
// station by its own columns is tested with the other stations files.)
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli_judging_tests {

namespace {

struct JudgingCase {
    const char* name;
    std::vector<std::string> args;
    // Table cells: the fields, then for each class a, bd, c its minimum, its field verdict,
    // its height verdict and its verdict by field or height.
    const char* rule;
    const char *figure8, *correction, *field;
    const char* classes[3][4];
};

void PrintTo(const JudgingCase& c, std::ostream* os) { *os << c.name; }

class Judging : public ::testing::TestWithParam<JudgingCase> {};

TEST_P(Judging, TheTableShowsTheRulesMinimumsAndVerdicts)
{
    const JudgingCase& c = GetParam();
    const CliRun run = run_cli(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto row = report_values(run.out); // one station: the report
    EXPECT_EQ(row.at("rule"), c.rule);
    EXPECT_EQ(row.at("figure8_1kw_1km"), c.figure8);
    EXPECT_EQ(row.at("ground_correction"), c.correction);
    EXPECT_EQ(row.at("field_1kw_1km"), c.field);
    const char* keys[] = {"a_", "bd_", "c_"};
    for (int k = 0; k < 3; ++k) {
        const std::string key = keys[k];
        EXPECT_EQ(row.at(key + "min_field"), c.classes[k][0]) << key;
        EXPECT_EQ(row.at(key + "field_ok"), c.classes[k][1]) << key;
        EXPECT_EQ(row.at(key + "height_ok"), c.classes[k][2]) << key;
        EXPECT_EQ(row.at(key + "ok"), c.classes[k][3]) << key;
    }
}

// One case in a few lines, as the table reads.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    RulesAndGround, Judging,
    ::testing::Values(
        // The screen's start-up station: 305.7 mV/m, 74.92 m at 1 MHz.
        JudgingCase{"in_force_by_default", {}, "2016", "305.70", "0.0", "305.70",
                    {{"275", ">", "<", ">"}, {"215", ">", ">", ">"}, {"180", ">", ">", ">"}}},
        JudgingCase{"current_is_2016", {"--rule", "current"}, "2016", "305.70", "0.0", "305.70",
                    {{"275", ">", "<", ">"}, {"215", ">", ">", ">"}, {"180", ">", ">", ">"}}},
        JudgingCase{"of_1991", {"--rule", "1991"}, "1991", "305.70", "0.0", "305.70",
                    {{"362", "<", "<", "<"}, {"282", ">", ">", ">"}, {"241", ">", ">", ">"}}},
        // The staff's example, 90 radials of 0.192 wl: -25.8, and 279.90 still meets 275.
        JudgingCase{"staff_example", {"--radials", "90", "--radial-length", "0.192wl"}, "2016", "305.70", "-25.8",
                    "279.90", {{"275", ">", "<", ">"}, {"215", ">", ">", ">"}, {"180", ">", ">", ">"}}},
        // 0.15 wl (44.96 m): 282.0 on the chart meets 282 under the 1991 rule, and falls short
        // after -3.2; class C still meets its field, though not its height.
        JudgingCase{"correction_turns_a_verdict", {"-H", "0.15wl", "--rule", "1991", "--radial-length", "0.235wl"},
                    "1991", "282.00", "-3.2", "278.80",
                    {{"362", "<", "<", "<"}, {"282", "<", "<", "<"}, {"241", ">", "<", ">"}}},
        // A short tower: class A below both minimums under the 1991 rule, meets by field since 2016.
        JudgingCase{"meets_by_field", {"-H", "0.125wl", "-f", "0.6"}, "2016", "275.00", "0.0", "275.00",
                    {{"275", ">", "<", ">"}, {"215", ">", "<", ">"}, {"180", ">", "<", ">"}}},
        // In metres at the station's frequency: 57.3 m is 0.1912 wl at 1.0 MHz (-16.1); over
        // salt water no correction at all.
        JudgingCase{"length_in_metres", {"--radial-length", "57.3m"}, "2016", "305.70", "-16.1", "289.60",
                    {{"275", ">", "<", ">"}, {"215", ">", ">", ">"}, {"180", ">", ">", ">"}}},
        // A band's first value typed in degrees or metres is in that band, as in wavelengths:
        // 64.836 deg and 53.97597 m are 0.1801 wl at 1 MHz (-19.3, not the -22.5 below it), and
        // 44.98497 m the shortest length the table reaches (0.1501 wl, -29.0).
        JudgingCase{"band_start_in_degrees", {"--radial-length", "64.836deg"}, "2016", "305.70", "-19.3", "286.40",
                    {{"275", ">", "<", ">"}, {"215", ">", ">", ">"}, {"180", ">", ">", ">"}}},
        JudgingCase{"band_start_in_metres", {"--radial-length", "53.97597m"}, "2016", "305.70", "-19.3", "286.40",
                    {{"275", ">", "<", ">"}, {"215", ">", ">", ">"}, {"180", ">", ">", ">"}}},
        JudgingCase{"shortest_length_in_metres", {"--radial-length", "44.98497m"}, "2016", "305.70", "-29.0",
                    "276.70", {{"275", ">", "<", ">"}, {"215", ">", ">", ">"}, {"180", ">", ">", ">"}}},
        JudgingCase{"over_sea", {"--over-sea"}, "2016", "305.70", "0.0", "305.70",
                    {{"275", ">", "<", ">"}, {"215", ">", ">", ">"}, {"180", ">", ">", ">"}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

// The class minimums' heights in feet beside the metres.
TEST(Judging, MinimumHeightsAreGivenInFeetToo)
{
    const auto row = report_values(run_cli({}).out); // one station: the report
    EXPECT_EQ(row.at("a_min_height_m"), "133.5");
    EXPECT_EQ(row.at("a_min_height_ft"), "438.0"); // 133.5 / 0.30481
    EXPECT_EQ(row.at("c_min_height_ft"), "164.0");
}

// A sweep in metres whose radials are long enough at its top but not at its bottom is refused
// before any row; one that is long enough everywhere has its correction per frequency.
TEST(Judging, ALengthInMetresIsCorrectedAtEachFrequency)
{
    const CliRun run = run_cli({"-f", "1.2:1.6:0.4", "--radial-length", "52m", "-F", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // 52 m is 0.2082 wl at 1.2 MHz (-12.9) and 0.2776 wl at 1.6 MHz (none).
    EXPECT_NE(lines[1].find(",-12.9,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(",0,"), std::string::npos) << lines[2];
}

} // namespace

} // namespace cli_judging_tests
