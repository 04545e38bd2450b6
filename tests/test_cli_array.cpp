// The directional array on the command line: the rule's own three-tower array of 73.150(c) and
// its augmentation of 73.152(e) through an array file, the file's conventions and faults, and the
// errors of the array's options.
#include "cli/directional.h"
#include "cli/options.h"
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace cli_array_tests {

namespace {

// The rule's three-tower in-line array: a typical, a top-loaded and a sectionalized tower.
const char three_towers[] =
    "tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,"
    "upper_top_loading\n"
    "1,1.0,-128.5,0,0,120,,,\n"
    "2,1.89,0,110,285,120,20,,\n"
    "3,1.0,128.5,220,285,120,20,220,15\n";

// Each entry is centre azimuth, span and field at the centre: 110:40:1300 reaches from 90 to 130
// degrees, 240:50:52 from 215 to 265 and 250:10:130 from 245 to 255, so the last two overlap.
const char rule_augmentations[] = "110:40:1300,240:50:52,250:10:130";

// A cell's number to the decimals the rule gives it.
std::string rounded(const std::string& cell, int decimals)
{
    // The cell is parsed and printed again, so the comparison is of text at a fixed number of
    // decimals: "323.59" at one decimal gives "323.6". An empty or non-numeric cell makes
    // std::stod throw, which fails the test instead of comparing as zero.
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", decimals, std::stod(cell));
    return t;
}

// Takes the arguments by value because it puts --array and the file's path in front of them. The
// caller never sees that path, so tests that look for it in a message make their own temp_file and
// call run_cli directly.
CliRun run_array(const std::string& file_text, std::vector<std::string> args)
{
    // Held in a named local so that the file object outlives the run that reads it.
    const temp_file file(file_text);
    args.insert(args.begin(), {"--array", file.path()});
    return run_cli(args);
}

TEST(ArrayCommandLine, TheRulesThreeTowerArrayHasItsFigures)
{
    // Without --azimuth the csv is a summary of one row for the default elevation, with k, Q and
    // the RMS values, and not a row for each azimuth.
    const CliRun r = run_array(three_towers, {"--rms", "685", "-p", "5", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto rows = csv_rows(r.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rounded(rows[0].at("k"), 1), "323.6");
    // Q at the horizon is 10 times the root of the power in kilowatts here: 10 x sqrt(5) = 22.36.
    EXPECT_EQ(rounded(rows[0].at("q"), 2), "22.36");
    EXPECT_EQ(rounded(rows[0].at("rms_theoretical"), 2), "685.00");
    // The standard pattern is 1.05 times the root of theoretical squared plus Q squared: 1.05 x
    // sqrt(685^2 + 22.36^2) = 719.63.
    EXPECT_EQ(rounded(rows[0].at("rms_standard"), 2), "719.63");
    EXPECT_EQ(rows[0].at("power_kw"), "5");
    EXPECT_EQ(rows[0].count("rms_augmented"), 0u) << "only when augmented";
}

// Turns a list of strings into the argc and argv that the option parser expects, for tests that
// call the library directly and not through run_cli.
cli::options parsed(std::vector<std::string> args)
{
    // The program's name takes the place of argv[0], so the options proper begin at index 1. It
    // must go in before the pointers are taken, since inserting moves the strings.
    args.insert(args.begin(), "varnok");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // A C argument vector ends with a null pointer at argv[argc]. The count passed below comes
    // from args, so it takes in the program's name but not this terminator.
    argv.push_back(nullptr);
    return cli::parse_options(static_cast<int>(args.size()), argv.data());
}

// What the coverage and the maps ask of an array: its field at an azimuth, augmented where it is.
TEST(ArrayCommandLine, TheDirectionalStationGivesThePatternFiledAtAnAzimuth)
{
    // One sink serves all three calls, so the empty text checked at the end shows that neither the
    // missing array nor either of the two stations wrote a message.
    const temp_file file(three_towers);
    cli::string_sink err;
    EXPECT_FALSE(cli::directional(parsed({"-f", "1.0"}), err)) << "no array without --array";
    // ASSERT and not EXPECT on the result below, because the following lines dereference it.
    const auto standard =
        cli::directional(parsed({"--array", file.path(), "--rms", "685", "-p", "5"}), err);
    ASSERT_TRUE(standard);
    // With no elevation given the field is that at the horizon, the same figure as the table's 0
    // degree column. The tolerance of 0.005 is half of the last digit the rule prints.
    EXPECT_NEAR(standard->field(105.0), 1286.78, 0.005);
    EXPECT_NEAR(standard->field(105.0, 30.0), 860.97, 0.005);
    const auto augmented = cli::directional(parsed({"--array", file.path(), "--rms", "685", "-p", "5",
                                                    "--augment", "110:40:1300,240:50:52,250:10:130"}),
                                            err);
    ASSERT_TRUE(augmented);
    // 105 degrees lies within the augmentation centred on 110, so the field rises from 1286.78 to
    // 1299.42, still below the 1300 specified at the centre.
    EXPECT_NEAR(augmented->field(105.0), 1299.42, 0.005);
    EXPECT_NEAR(augmented->field(235.0, 60.0), 38.71, 0.005);
    EXPECT_EQ(err.text, "");
}

// The rule's tables: azimuth, then theoretical, standard and augmented at 0, 30 and 60 degrees.
struct tabulated {
    double azimuth;
    // Kept as text so that it compares exactly with what rounded() returns, trailing zeros
    // included, as in "39.00". The index is the elevation's place in 0, 30, 60.
    const char* theoretical[3];
    const char* standard[3];
    const char* augmented[3];
};
// The azimuths cover the ways a span can fall: 0 is outside all three, so augmented equals
// standard; 105 is in the first; 235 is in the second alone; 247 is in both the second and the
// third. The order must match the --azimuth list of the test below, which indexes this table by
// position.
const tabulated rule_tables[] = {
    {0, {"15.98", "62.49", "68.20"}, {"28.86", "68.05", "72.06"}, {"28.86", "68.05", "72.06"}},
    {105,
     {"1225.30", "819.79", "234.54"},
     {"1286.78", "860.97", "246.41"},
     {"1299.42", "872.14", "254.21"}},
    {235, {"0.43", "18.46", "34.56"}, {"23.48", "26.50", "37.18"}, {"39.00", "35.74", "38.71"}},
    {247, {"82.62", "51.52", "26.38"}, {"89.87", "57.03", "28.87"}, {"100.47", "66.69", "32.78"}},
};

TEST(ArrayCommandLine, TheFieldsAreThoseOfTheRulesTablesToTheirLastDigit)
{
    const CliRun r =
        run_array(three_towers, {"--rms", "685", "-p", "5", "--azimuth", "0,105,235,247", "--elevation",
                                 "0,30,60", "--augment", rule_augmentations, "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = csv_rows(r.out);
    // Three elevations by four azimuths. Asserted before the loop so that a short result stops
    // here with its size.
    ASSERT_EQ(rows.size(), 12u);
    // Same order as the --elevation list above; the index also selects the column of rule_tables.
    const double elevations[] = {0, 30, 60};
    for (int e = 0; e < 3; ++e)
        for (int a = 0; a < 4; ++a) {
            // For example e = 1 and a = 2 give row 6, which is 30 degrees elevation at azimuth
            // 235, where the theoretical field is 18.46.
            const auto& row = rows.at(e * 4 + a); // elevation slowest
            const tabulated& want = rule_tables[a];
            // Names the azimuth and elevation in any failure below, which would otherwise show two
            // numbers and no place in the table.
            SCOPED_TRACE("azimuth " + std::to_string(want.azimuth) + ", elevation " +
                         std::to_string(elevations[e]));
            // The coordinates are checked as well as the fields, so a change in the order of the
            // rows shows up as such and not as wrong field strengths.
            EXPECT_EQ(std::stod(row.at("elevation_deg")), elevations[e]);
            EXPECT_EQ(std::stod(row.at("azimuth_deg")), want.azimuth);
            EXPECT_EQ(rounded(row.at("theoretical"), 2), want.theoretical[e]);
            EXPECT_EQ(rounded(row.at("standard"), 2), want.standard[e]);
            EXPECT_EQ(rounded(row.at("augmented"), 2), want.augmented[e]);
        }
}

TEST(ArrayCommandLine, TheReportTabulatesAzimuthDownAndElevationAcross)
{
    const CliRun r =
        run_array(three_towers, {"--rms", "685", "-p", "5", "--azimuth", "0,105,235,247", "--elevation",
                                 "0,30,60", "--augment", rule_augmentations});
    ASSERT_EQ(r.status, 0) << r.err;
    // Each fragment is matched as literal text, spaces and line ends included, so the column
    // widths are part of what is tested. The 247 degree line is taken from the augmented block,
    // where the horizon field is 100.47.
    for (const char* line : {"Theoretical pattern, mV/m at 1 km, by elevation\n"
                             "  azimuth       0.0      30.0      60.0\n"
                             "      0.0     15.98     62.49     68.20\n"
                             "    105.0   1225.30    819.79    234.54\n",
                             "Standard pattern, mV/m at 1 km, by elevation\n"
                             "  azimuth       0.0      30.0      60.0\n"
                             "      0.0     28.86     68.05     72.06\n",
                             "    247.0    100.47     66.69     32.78\n", "Q at the horizon 22.36 mV/m"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin:\n" << r.out;
    // Without --azimuth the rule's tabulation every 5 degrees: 72 azimuths in each block.
    const CliRun every5 = run_array(three_towers, {"--rms", "685", "-p", "5"});
    // The ends of the range are enough here: the last azimuth is 71 x 5 = 355, and 360 would
    // repeat the line for 0.
    EXPECT_NE(every5.out.find("    355.0"), std::string::npos);
    EXPECT_EQ(every5.out.find("    360.0"), std::string::npos);
}

// The report lists each tower as the file gave it; one without a label by its place.
TEST(ArrayCommandLine, TheReportListsTheTowersUnlabelledByTheirPlace)
{
    // The first row ends in a comma, so its tower cell is present but empty and the report falls
    // back to the number 1. The label column stands last here because columns are found by name.
    const CliRun r = run_array(
        "field_ratio,phase,spacing,orientation,height,tower\n1,0,0,0,200,\n0.5,90,90,0,190,South "
        "mast\n",
        {});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(
                  "\n  1                     1      0.0      0.0          0.0  typical          200.0"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(
                  "\n  South mast          0.5     90.0     90.0          0.0  typical          190.0"),
              std::string::npos)
        << r.out;
    // Both towers are taller than 180 degrees. The rule takes g(theta) from the shortest element,
    // so the note names tower 2 at 190 and not tower 1 at 200.
    EXPECT_NE(r.out.find("g(theta) of tower 2 (South mast), taller than 180 degrees"), std::string::npos)
        << r.out;
}

// One 90-degree tower at 1 kW with one ohm at its base radiates 309.5 mV/m at 1 km; the class
// minimum judges that RMS, and below 1 kW the minimum falls with the power.
TEST(ArrayCommandLine, SizedFromThePowerAndJudgedByTheClass)
{
    // The label, top-loading and upper-section columns are left out altogether, which the reader
    // accepts for a plain tower.
    const std::string tower = "field_ratio,phase,spacing,orientation,height\n1,0,0,0,90\n";
    const CliRun r = run_array(tower, {"-p", "1", "--class", "C", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = csv_rows(r.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rounded(rows[0].at("rms_from_power"), 1), "309.5");
    // No --rms is given, so the theoretical RMS is the one worked out from the power and the two
    // columns agree.
    EXPECT_EQ(rounded(rows[0].at("rms_theoretical"), 1), "309.5");
    EXPECT_EQ(rows[0].at("class"), "C");
    EXPECT_EQ(rows[0].at("rms_minimum"), "180");
    EXPECT_EQ(rows[0].at("rms_ok"), "true");

    // Here --rms overrides the value from the power, and --rule 1991 raises the class C minimum at
    // 1 kW from 180 to 241, which 150 does not reach.
    const CliRun weak =
        run_array(tower, {"-p", "1", "--rms", "150", "--class", "C", "--rule", "1991", "-F", "csv"});
    EXPECT_EQ(csv_rows(weak.out).at(0).at("rms_minimum"), "241");
    EXPECT_EQ(csv_rows(weak.out).at(0).at("rms_ok"), "false");
    // Above the horizon the class minimum does not judge.
    const CliRun raised = run_array(tower, {"--class", "A", "--elevation", "0, 45", "-F", "csv"});
    // Row 0 is the horizon and row 1 is 45 degrees. The cell is present but empty, which keeps
    // "not judged" apart from "false".
    EXPECT_EQ(csv_rows(raised.out).at(1).at("rms_ok"), "");
}

// Below 1 kW Q is that of 1 kW, but the class minimum falls with the actual power.
TEST(ArrayCommandLine, BelowOneKilowattQHoldsAndTheMinimumFalls)
{
    const std::string tower = "field_ratio,phase,spacing,orientation,height\n1,0,0,0,90\n";
    const CliRun r = run_array(tower, {"-p", "0.5", "--class", "C", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Copied, not bound by reference: the row belongs to a temporary that is gone at the end of
    // this statement.
    const auto row = csv_rows(r.out).at(0);
    // Held at 10 x sqrt(1). Following the actual power would give 10 x sqrt(0.5) = 7.07.
    EXPECT_EQ(rounded(row.at("q"), 2), "10.00");
    EXPECT_EQ(rounded(row.at("rms_minimum"), 2), "127.28"); // 180 sqrt(0.5)
    // Field goes with the root of power: 309.467 x sqrt(0.5) = 218.83. The expected value passes
    // through rounded() too, so both sides are rounded in the same way.
    EXPECT_EQ(rounded(row.at("rms_from_power"), 2),
              rounded(std::to_string(309.467 * std::sqrt(0.5)), 2));
}

// The table's columns stand as wide as their widest cell, the name over the number's end: a
// one-letter name over a six-figure field.
TEST(ArrayCommandLine, TheTablesColumnsAreAsWideAsTheirCells)
{
    // No -F is given, so --columns yields the text table. The range 0:60:30 is start, end and
    // step: 0, 30 and 60 degrees, three rows under one heading.
    const CliRun r = run_array(three_towers, {"--rms", "685", "-p", "5", "--columns",
                                              "k,q,elevation_deg", "--elevation", "0:60:30"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 4u);
    // The first column is six wide for 323.59 and the second five for 22.36, with two spaces
    // between columns. The third is as wide as its own heading, so there it is the number that
    // gets padded.
    EXPECT_EQ(lines[0], "     k      q  elevation_deg");
    EXPECT_EQ(lines[1], "323.59  22.36            0.0");
}

TEST(ArrayCommandLine, AGivenQReplacesTheRulesAtTheHorizon)
{
    // The rule's own Q for this power is 22.36, as the first test has it, so 40.00 can come from
    // nowhere but the option.
    const CliRun r = run_array(three_towers, {"--rms", "685", "-p", "5", "--q", "40", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(rounded(csv_rows(r.out).at(0).at("q"), 2), "40.00");
}

// The same array written otherwise reads as the same towers: the same rows.
struct written_otherwise {
    // Becomes the end of the test's name through the generator passed to the instantiation, so it
    // must be unique in its suite and hold only letters, digits and underscores.
    const char* name;
    std::string text;
    // Added after the common options.
    std::vector<std::string> args;
};

class ArrayFileConventions : public ::testing::TestWithParam<written_otherwise> {};

// Runs the reference array and the rewritten one with the same options and compares them row by
// row. The variants change the order and case of the header, the line ends, the quoting, the
// units, or add comments and blank lines; the towers stay the same.
TEST_P(ArrayFileConventions, ReadAsTheSameTowers)
{
    const std::vector<std::string> common = {"--rms",     "685",     "-p", "5",
                                             "--azimuth", "0:355:5", "-F", "csv"};
    const CliRun reference = run_array(three_towers, common);
    std::vector<std::string> args = common;
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliRun r = run_array(GetParam().text, args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Also shows that the long fraction 0.33333333333333333wl, which is 120 degrees, draws no
    // warning about precision.
    EXPECT_EQ(r.err, "");
    // To the hundredth of a mV/m the rule's tables give: a height in wavelengths is converted.
    const auto rows = csv_rows(r.out), reference_rows = csv_rows(reference.out);
    // The loop below uses one index for both lists, so their sizes must agree first.
    ASSERT_EQ(rows.size(), reference_rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const char* column : {"theoretical", "standard"})
            EXPECT_EQ(rounded(rows[i].at(column), 2), rounded(reference_rows[i].at(column), 2))
                << column << " at " << rows[i].at("azimuth_deg");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Written, ArrayFileConventions, ::testing::Values(
    written_otherwise{"header_in_another_case_and_order",
        "Upper_Height,HEIGHT,Phase,Field_Ratio,Spacing,Orientation,Top_Loading,upper_top_loading,Tower\n"
        ",120,-128.5,1.0,0,0,,,1\n"
        ",120,0,1.89,110,285,20,,2\n"
        "220,120,128.5,1.0,220,285,20,15,3\n", {}},
    written_otherwise{"crlf_and_quoted_fields",
        "tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,upper_top_loading\r\n"
        "\"1, west\",1.0,-128.5,0,0,120,,,\r\n"
        "\"2\",\"1.89\",0,110,285,120,20,,\r\n"
        "3,1.0,128.5,220,285,120,20,220,15\r\n", {}},
    written_otherwise{"heights_in_wavelengths_and_degrees",
        "field_ratio,phase,spacing,orientation,height,top_loading,upper_height,upper_top_loading\n"
        "1.0,-128.5,0deg,0,0.33333333333333333wl,,,\n"
        "1.89,0,110deg,285,120deg,20deg,,\n"
        "1.0,128.5,220,285,120,20,220deg,15deg\n", {}},
    written_otherwise{"comments_and_blank_lines",
        "# the rule's array\n" + std::string(three_towers) + "\n", {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

// Each bad line is reported with its number, and no row is written for the array.
struct bad_file {
    const char* name;
    std::string text;
    // Matched as a substring, so it may stop short of the full message. It starts with the line
    // number, or with a space where the fault belongs to the whole array, as when two equal towers
    // at one place in opposite phase cancel.
    const char* message; // after "FILE:"
};

class ArrayFileFaults : public ::testing::TestWithParam<bad_file> {};

TEST_P(ArrayFileFaults, AreReportedByLineAndNothingIsWritten)
{
    // Made here and not by run_array, because the expected message begins with the file's path.
    const temp_file file(GetParam().text);
    const CliRun r = run_cli({"--array", file.path(), "-F", "csv"});
    // Status 1 is for bad values in the rows; a wrong option or a header lacking a column gives 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("varnok: " + file.path() + ":" + GetParam().message), std::string::npos)
        << r.err;
}

const std::string header = "field_ratio,phase,spacing,orientation,height,top_loading,upper_height\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bad, ArrayFileFaults, ::testing::Values(
    bad_file{"phase_not_a_number", header + "1,0,0,0,90,,\n1,ninety,90,0,90,,\n", "3: phase 'ninety' is not a number"},
    bad_file{"missing_height", header + "1,0,0,0,,,\n", "2: no height value"},
    bad_file{"negative_ratio", header + "1,0,0,0,90,,\n-1,0,90,0,90,,\n", "3: field_ratio -1 is below 0"},
    bad_file{"upper_section_below_lower", header + "1,0,0,0,120,20,110\n",
             "2: the upper section's height C (110"},
    bad_file{"metres_without_a_frequency", header + "1,0,0,0,75m,,\n", "2: height '75m': in metres or feet it needs"},
    bad_file{"the_second_of_two_bad_lines_too", header + "x,0,0,0,90,,\n1,0,0,0,y,,\n", "3: height 'y'"},
    bad_file{"fields_that_cancel", header + "1,0,0,0,90,,\n1,180,0,0,90,,\n", " the towers' fields cancel"},
    // Bearings within 0 to 360 and phases within a turn either way, as the Commission's records keep
    // them; they were taken as written.
    bad_file{"orientation_beyond_a_turn", header + "1,0,0,0,90,,\n1,0,90,400,90,,\n",
             "3: orientation '400': outside 0 to 360 degrees"},
    bad_file{"orientation_below_0", header + "1,0,0,0,90,,\n1,0,90,-30,90,,\n",
             "3: orientation '-30': outside 0 to 360 degrees"},
    bad_file{"phase_beyond_a_turn", header + "1,0,0,0,90,,\n1,9000,90,0,90,,\n",
             "3: phase '9000': outside -360 to 360 degrees"},
    bad_file{"phase_below_a_turn", header + "1,0,0,0,90,,\n1,-360.5deg,90,0,90,,\n",
             "3: phase '-360.5deg': outside -360 to 360 degrees"},
    bad_file{"orientation_a_range", header + "1,0,0,0:90:10,90,,\n", "2: orientation '0:90:10': one value"},
    // Where the rule's arrays end: a huge spacing, height or phase aborted the program
    // (std::length_error, exit 134) or took minutes.
    bad_file{"huge_spacing", header + "1,0,0,0,90,,\n1,0,1e20,0,90,,\n",
             "3: spacing '1e20': beyond 3600 degrees (ten wavelengths)"},
    bad_file{"spacing_past_ten_wavelengths", header + "1,0,0,0,90,,\n1,0,10.01wl,0,90,,\n",
             "3: spacing '10.01wl': beyond 3600 degrees"},
    bad_file{"huge_height", header + "1,0,0,0,90,,\n1,0,90,0,1e308,,\n",
             "3: height '1e308': beyond 360 degrees (a wavelength)"},
    bad_file{"huge_top_loading", header + "1,0,0,0,90,1e308,\n", "2: top_loading '1e308': beyond 360 degrees"},
    bad_file{"huge_upper_height", header + "1,0,0,0,90,10,1e20deg\n", "2: upper_height '1e20deg': beyond 360"},
    bad_file{"huge_phase", header + "1,0,0,0,90,,\n1,1e308,90,0,90,,\n", "3: phase '1e308': outside"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

// A spacing in metres is bounded as it comes to degrees at the frequency: 1e20 m aborted.
TEST(ArrayCommandLine, AHugeSpacingInMetresIsRefusedWithItsLine)
{
    const temp_file file("field_ratio,phase,spacing,orientation,height\n1,0,0,0,90\n1,0,1e20m,0,90\n");
    // The frequency is needed to turn metres into degrees. At 1 MHz a wavelength is about 300 m,
    // so 1e20 m is some 1.2e20 degrees against the limit of 3600, while the message quotes the
    // cell as written.
    const CliRun r = run_cli({"--array", file.path(), "-f", "1", "-p", "5", "-F", "csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(file.path() + ":3: spacing '1e20m': beyond 3600 degrees"), std::string::npos)
        << r.err;
}

// The phase and the orientation take deg as the spacing does, and give the rows of bare degrees.
TEST(ArrayCommandLine, PhaseAndOrientationTakeDegrees)
{
    const CliRun bare = run_array(three_towers, {"-p", "5", "-F", "csv"});
    // The suffix is tried joined, after a space and in capitals.
    const CliRun with_deg = run_array(
        "tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,"
        "upper_top_loading\n"
        "1,1.0,-128.5deg,0,0deg,120,,,\n"
        "2,1.89,0 deg,110,285DEG,120,20,,\n"
        "3,1.0,128.5 deg,220,285deg,120,20,220,15\n",
        {"-p", "5", "-F", "csv"});
    ASSERT_EQ(bare.status, 0) << bare.err;
    ASSERT_EQ(with_deg.status, 0) << with_deg.err;
    // The whole output is compared, without rounding: degrees need no conversion, so not even the
    // last digit may differ.
    EXPECT_EQ(with_deg.out, bare.out);
}

TEST(ArrayCommandLine, AHeaderWithoutAColumnIsAUsageError)
{
    const CliRun r = run_array("field_ratio,phase,spacing,height\n1,0,0,90\n", {});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(":1: no 'orientation' column in the header"), std::string::npos) << r.err;
}

TEST(ArrayCommandLine, MetresAreElectricalDegreesAtTheFrequency)
{
    // 83.27 m at 1 MHz is a tenth of a wavelength less a little: about 100 degrees.
    const std::string in_metres = "field_ratio,phase,spacing,orientation,height\n1,0,0,0,83.2760m\n";
    // At 1 MHz 100 degrees is 100/360 of 299.79 m, or 83.276 m, so the two files describe one
    // tower to within the rounding used below.
    const std::string in_degrees = "field_ratio,phase,spacing,orientation,height\n1,0,0,0,100\n";
    const CliRun m = run_array(in_metres, {"-f", "1.0", "-F", "csv"});
    const CliRun d = run_array(in_degrees, {"-F", "csv"});
    ASSERT_EQ(m.status, 0) << m.err;
    EXPECT_EQ(m.err, "") << "a converted height claims no precision";
    EXPECT_EQ(rounded(csv_rows(m.out).at(0).at("rms_theoretical"), 1),
              rounded(csv_rows(d.out).at(0).at("rms_theoretical"), 1));
}

TEST(ArrayCommandLine, PrecisionBeyondTheRulesIsAWarningNamingTheLine)
{
    const std::string text =
        "field_ratio,phase,spacing,orientation,height\n1,0,0,0,90\n1.8912,90.05,90,0,90\n";
    const temp_file file(text);
    const CliRun r = run_cli({"--array", file.path(), "--rms", "300.04", "-F", "csv"});
    // Warnings go to the error stream but leave the status at 0, and the row is still written.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(csv_rows(r.out).size(), 1u);
    // The std::string around the last entry is needed: a braced list in a range for must have
    // elements of one type, and the first two are already std::string.
    for (const std::string& warning :
         {file.path() + ":3: warning: field ratio 1.8912", file.path() + ":3: warning: phase",
          std::string("--rms 300.04: warning: theoretical RMS 300.04")})
        EXPECT_NE(r.err.find("varnok: " + warning), std::string::npos) << warning << "\nin:\n" << r.err;
    EXPECT_EQ(r.err.find(":2:"), std::string::npos) << r.err;
}

TEST(ArrayCommandLine, ThePatternExhibitIsTitledByItsKind)
{
    // A dash after -o sends the chart to standard output, where the later runs, which have no -o,
    // write it too.
    const CliRun standard =
        run_array(three_towers, {"--rms", "685", "-p", "5", "--plot", "pattern", "-o", "-"});
    ASSERT_EQ(standard.status, 0) << standard.err;
    EXPECT_NE(standard.out.find("Standard Horizontal Plane Pattern"), std::string::npos);
    const CliRun augmented =
        run_array(three_towers, {"--rms", "685", "-p", "5", "--augment", rule_augmentations, "--plot",
                                 "pattern", "--label", "WAAA"});
    EXPECT_NE(augmented.out.find("Modified Standard Pattern"), std::string::npos);
    EXPECT_NE(augmented.out.find("WAAA"), std::string::npos);
    // The elevation takes its place in the title once the page no longer shows the horizontal
    // plane.
    const CliRun raised =
        run_array(three_towers, {"--rms", "685", "--plot", "pattern", "--elevation", "30"});
    EXPECT_NE(raised.out.find("30° Elevation"), std::string::npos);
}

// The array's options, each wrong: one line naming it, status 2, nothing written.
struct option_fault {
    const char* name;
    std::vector<std::string> args; // after --array FILE, where with_file
    // False where the case must run without an array, or where it names its own file in args.
    bool with_file;
    // The full text between the program's name and the closing hint, since the whole error output
    // is compared for equality.
    const char* error;
};

class ArrayOptionFaults : public ::testing::TestWithParam<option_fault> {};

// Several limits are products. The elevations 0:90:0.01 are 9001 values, and with the 72 default
// azimuths they make 648072 fields, above the 100000 allowed in a table. With --columns k there is
// one row an elevation, so it takes the finer step 0.0001, 900001 rows, to pass the same limit.
TEST_P(ArrayOptionFaults, AreUsageErrors)
{
    const temp_file file(three_towers);
    // A copy, because the parameter is const and --array may have to go in front.
    std::vector<std::string> args = GetParam().args;
    if (GetParam().with_file)
        args.insert(args.begin(), {"--array", file.path()});
    const CliRun r = run_cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("varnok: ") + GetParam().error + "\nTry 'varnok --help'.\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, ArrayOptionFaults, ::testing::Values(
    option_fault{"azimuth_without_array", {"--azimuth", "0"}, false,
                 "--azimuth goes with a directional array: it needs --array FILE"},
    option_fault{"plot_pattern_without_array", {"--plot", "pattern"}, false,
                 "--plot pattern draws a directional array: it needs --array FILE"},
    option_fault{"azimuth_beyond_north", {"--azimuth", "361"}, true, "--azimuth 361: 361 deg is outside 0 to 360 degrees"},
    option_fault{"elevation_below_the_horizon", {"--elevation", "-5"}, true,
                 "--elevation -5: -5 deg is outside 0 to 90 degrees"},
    option_fault{"elevation_range_on_a_plot", {"--elevation", "0, 30", "--plot", "pattern"}, true,
                 "--elevation 0, 30: --plot pattern draws one elevation a page"},
    option_fault{"rms_a_range", {"--rms", "600:700:50"}, true, "--rms 600:700:50: one theoretical RMS, not a range"},
    option_fault{"rms_zero", {"--rms", "0"}, true, "--rms 0: 0 mV/m is outside 1 to 100000 mV/m"},
    option_fault{"q_not_a_number", {"--q", "lots"}, true, "--q lots: not a number"},
    option_fault{"augment_two_numbers", {"--augment", "110:40"}, true, "--augment 110:40: '110:40' is not AZ:SPAN:FIELD"},
    option_fault{"augment_span_zero", {"--augment", "110:0:1300"}, true,
                 "--augment 110:0:1300: augmentation 110:0:1300: the span is not above 0 and at most 360 degrees"},
    option_fault{"augment_twice_at_north", {"--augment", "0:20:100,360:10:90"}, true,
                 "--augment 0:20:100,360:10:90: two augmentations at 0 degrees: one an azimuth"},
    option_fault{"augment_below_the_pattern", {"--rms", "685", "-p", "5", "--augment", "105:20:1000"}, true,
                 "--augment: augmentation 105:20:1000: its field, 1000 mV/m, is not above the pattern's 1286.78 mV/m at 105 degrees"},
    option_fault{"class_unknown", {"--class", "E"}, true, "--class E: not A, B, C or D"},
    option_fault{"power_a_range", {"-p", "1:5:1"}, true, "--power 1:5:1: a range; an array is one station"},
    option_fault{"height_beside_an_array", {"-H", "0.25wl"}, true,
                 "--height is the one tower's: the array file gives each tower's height"},
    option_fault{"stations_beside_an_array", {"--stations", "x.csv"}, true, "--stations and --array: one at a time"},
    option_fault{"another_plot", {"--plot", "fig8"}, true, "--plot fig8 with --array: the array's exhibit is --plot pattern"},
    option_fault{"rows_beyond_a_sweeps", {"--azimuth", "0:360:0.000001", "--elevation", "0:90:0.0001", "-F", "csv"}, true,
                 "--elevation and --azimuth make more than 100000000 rows"},
    option_fault{"report_beyond_a_persons", {"--elevation", "0:90:0.01"}, true,
                 "--elevation makes more than 100000 fields for the table: -F csv or json writes them as rows"},
    option_fault{"table_rows_beyond_a_persons", {"--elevation", "0:90:0.0001", "--columns", "k"}, true,
                 "--elevation makes more than 100000 fields for the table: -F csv or json writes them as rows"},
    option_fault{"column_of_the_other_rows", {"--columns", "azimuth_deg", "-F", "csv"}, true,
                 "--columns azimuth_deg: no column 'azimuth_deg' in these rows"},
    option_fault{"output_without_a_plot", {"-o", "x.svg"}, true, "--output writes the chart of --plot: it needs --plot"},
    option_fault{"no_such_file", {"--array", "/nonexistent/towers.csv"}, false,
                 "--array /nonexistent/towers.csv: No such file or directory"},
    option_fault{"azimuth_on_a_plot", {"--plot", "pattern", "--azimuth", "0"}, true,
                 "--azimuth tabulates the pattern: --plot pattern draws every azimuth"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

} // namespace

} // namespace cli_array_tests
