// The night on the command line: --skywave's rows for the rule's path of 73.185(d) (its latitude,
// Fc(50), Fc(10) and angles, the radiation of a quarter-wave tower's f(theta) and of the rule's
// three-tower array, the same as --array tabulates it), the points along bearings and the angles
// given, the nighttime study's rows and its last row, --nif's contour as rows and on a map, and
// the errors each names.
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace cli_skywave_tests {

namespace {

constexpr double pi = 3.14159265358979323846;

// Reads one cell as a number. A missing column throws from at() and fails the test, but atof turns
// empty or non-numeric text into 0, so cells that may be blank are compared as text instead.
double num(const std::map<std::string, std::string>& row, const char* name)
{
    return std::atof(row.at(name).c_str());
}

// The part of the command shared by the tests of this path; with() appends what each test adds.
const std::vector<std::string> rule_path{"--skywave", "--site", "40-00-00N,100-00-00W", "--to",
                                         "44-26-05N,93-32-54W"};

// Works on a copy, so a shared base such as rule_path stays as it is for the next test. The C
// strings are copied into the result, so they need to live only until the call returns.
std::vector<std::string> with(std::vector<std::string> a, std::initializer_list<const char*> more)
{
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// Checks the path's geometry and curve values first, then recomputes radiation and field from them
// by hand.
TEST(CliSkywave, TheRulesPathFromAQuarterWaveTower)
{
    const CliRun r = run_cli(with(rule_path, {"--field-1km", "260", "-F", "csv"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = csv_rows(r.out);
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    // The distance has a tolerance of 10 m; the angles and Fc values below are compared as text,
    // which also fixes how many decimals are printed.
    EXPECT_NEAR(num(row, "distance_km"), 724.35, 0.01);
    EXPECT_EQ(row.at("geomagnetic_latitude_deg"), "52.1");
    EXPECT_EQ(row.at("angle2_deg"), "9.6");
    EXPECT_EQ(row.at("angle3_deg"), "16.6");
    EXPECT_EQ(row.at("fc50_dbu"), "27.45");
    EXPECT_EQ(row.at("fc10_dbu"), "35.87");
    // A quarter-wave tower radiates most at the lower angle: 260 cos(90 sin 9.6) / cos 9.6.
    const double e = 9.6 * pi / 180.0;
    // The tower's radiation at the angle e relative to the horizontal. At 9.6 degrees, 90 sin 9.6
    // is 15.01 degrees, and cos 15.01 / cos 9.6 = 0.9659 / 0.9860 = 0.9796, so 260 mV/m becomes
    // about 254.7 mV/m.
    const double f = std::cos(pi / 2.0 * std::sin(e)) / std::cos(e);
    // The tolerance is so tight that the program must use the angle rounded to 9.6, as printed; an
    // unrounded angle would miss it.
    EXPECT_NEAR(num(row, "radiation_10_mv_m"), 260.0 * f, 1e-9);
    // Fc is in dB above 1 uV/m for 100 mV/m at 1 km, so the field is 10^(Fc/20) times radiation /
    // 100, and a further 1000 turns uV/m into mV/m; hence 1e5. Here 62.16 * 254.7 / 1e5 is about
    // 0.158 mV/m. As with the angle, the Fc used is the rounded one.
    EXPECT_NEAR(num(row, "skywave_10_mv_m"), std::pow(10.0, 35.87 / 20.0) * 260.0 * f / 1e5, 1e-12);
    EXPECT_NE(row.at("method").find("one-hop geometry"), std::string::npos);
    EXPECT_NE(row.at("method").find("quarter-wave"), std::string::npos);
}

// Computes the same radiation by two routes, --skywave along the path and --array at a fixed
// azimuth and elevation, and requires them to agree.
TEST(CliSkywave, AnArraysRadiationIsItsStandardPatternTowardThePoint)
{
    // Three towers with top loading and, on the third, an upper section, so the comparison covers
    // more than plain towers.
    const temp_file towers("tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,"
                           "upper_top_loading\n1,1.0,-128.5,0,0,120,,,\n2,1.89,0,110,285,120,20,,\n"
                           "3,1.0,128.5,220,285,120,20,220,15\n");
    // The angles are those of curves 1, 2 and 3. Curves 2 and 3 get the same 9.6, so the 10%
    // radiation belongs to a single angle and can be matched with a single row of the table.
    const CliRun sky = run_cli(with(rule_path, {"--array", towers.path().c_str(), "-p", "5", "-F", "csv",
                                                "--departure-angles", "12.3,9.6,9.6"}));
    ASSERT_EQ(sky.status, 0) << sky.err;
    const auto row = csv_rows(sky.out).at(0);
    EXPECT_EQ(row.at("angle1_deg"), "12.3");
    EXPECT_NE(row.at("method").find("given"), std::string::npos);
    EXPECT_NE(row.at("method").find("standard pattern"), std::string::npos);
    // The azimuth is passed on exactly as printed, so that both runs work at the same bearing; a
    // bearing rounded in print would spoil the near-exact comparison below.
    const std::string azimuth = row.at("azimuth_deg");
    const CliRun tab = run_cli({"--array", towers.path(), "-p", "5", "--azimuth", azimuth, "--elevation",
                                "9.6,12.3", "-F", "csv"});
    ASSERT_EQ(tab.status, 0) << tab.err;
    const auto pattern = csv_rows(tab.out);
    ASSERT_EQ(pattern.size(), 2u);
    // The table's rows follow the order of --elevation: row 0 is 9.6 degrees, the 10% angle, and
    // row 1 is 12.3, the 50% angle. EXPECT_DOUBLE_EQ allows only a few units in the last place.
    EXPECT_DOUBLE_EQ(num(row, "radiation_10_mv_m"), num(pattern[0], "standard"));
    EXPECT_DOUBLE_EQ(num(row, "radiation_50_mv_m"), num(pattern[1], "standard"));
}

// Rows are the bearings crossed with the distances, with distance changing fastest. Row i has
// bearing i / 3 and distance i % 3, so row 4 is 90 degrees at 500 km and row 8 is the last bearing
// at 1500 km.
TEST(CliSkywave, PointsAlongTheBearings)
{
    const CliRun r = run_cli({"--skywave", "--site", "35,-97", "-p", "5", "--azimuth", "0,90,360",
                              "--distance", "100,500,1500", "-F", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = csv_rows(r.out);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].at("azimuth_deg"), "0");
    EXPECT_EQ(rows[4].at("azimuth_deg"), "90");
    EXPECT_EQ(rows[4].at("distance_km"), "500");
    EXPECT_EQ(rows[8].at("azimuth_deg"), "0"); // north, written 360
    // Farther, lower angles; the field falls past the near skywave.
    EXPECT_GT(num(rows[0], "angle1_deg"), num(rows[1], "angle1_deg"));
    // Rows 1 and 2 share the bearing 0 and differ in distance, 500 km against 1500 km; the 100 km
    // row is left out of this comparison.
    EXPECT_GT(num(rows[1], "skywave_50_mv_m"), num(rows[2], "skywave_50_mv_m"));
}

// A command line that must be refused and a piece of the message it must give. The name becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

// Has to share UsageCase's namespace for GoogleTest to find it; failures then show the case's name
// instead of its bytes.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class CliNightUsage : public testing::TestWithParam<UsageCase> {};

// A refused command must end with status 2, explain itself on the error stream and leave the
// output empty, so that no partial rows reach a reader.
TEST_P(CliNightUsage, IsAUsageErrorNamingIt)
{
    const CliRun r = run_cli(GetParam().args);
    EXPECT_EQ(r.status, 2);
    // A search, not an equality: the expected text is only a fragment, so it should be distinctive
    // enough not to match another error.
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

// The own_site case writes one point in two notations, so sites have to be compared as positions,
// not as text. In angles_upside_down, 10,20,5 puts curve 2 at 20 degrees, above curve 3 at 5. The
// cases that read /dev/null have a study without stations, and the message they expect concerns
// the options.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliNightUsage,
    testing::Values(
        UsageCase{"own_site",
                  {"--skywave", "--site", "40,-100", "--to", "40-00-00N,100W"},
                  "--to 40,-100: the receiving point is the station's own site"},
        UsageCase{"no_site", {"--skywave", "--to", "40,-100"}, "--skywave needs the station's --site"},
        UsageCase{"no_point",
                  {"--skywave", "--site", "40,-100", "--azimuth", "10"},
                  "--to LAT,LON, or --azimuth with --distance"},
        UsageCase{"to_and_azimuth",
                  {"--skywave", "--site", "40,-100", "--to", "41,-100", "--azimuth", "10"},
                  "--azimuth beside --to"},
        UsageCase{"angles_without_to",
                  {"--skywave", "--site", "40,-100", "--azimuth", "10", "--distance", "100",
                   "--departure-angles", "1,2,3"},
                  "--departure-angles reads Figure 6a for one path"},
        UsageCase{"two_angles",
                  {"--skywave", "--site", "40,-100", "--to", "41,-100", "--departure-angles", "1,2"},
                  "--departure-angles 1,2: three angles"},
        UsageCase{"angles_upside_down",
                  {"--skywave", "--site", "40,-100", "--to", "41,-100", "--departure-angles", "10,20,5"},
                  "curve 2's angle is the lower"},
        UsageCase{"angle_out_of_range",
                  {"--skywave", "--site", "40,-100", "--to", "41,-100", "--departure-angles", "10,5,95"},
                  "--departure-angles 10,5,95: "},
        UsageCase{"bad_to", {"--skywave", "--site", "40,-100", "--to", "91,-100"}, "--to 91,-100: "},
        UsageCase{"power",
                  {"--skywave", "--site", "40,-100", "--to", "41,-100", "-p", "60"},
                  "--power 60"},
        UsageCase{"ground",
                  {"--skywave", "--site", "40,-100", "--to", "41,-100", "--conductivity", "8"},
                  "--conductivity: the skywave comes down from the ionosphere"},
        UsageCase{"to_alone", {"-f", "1", "--to", "41,-100"}, "--to is a receiving point's"},
        UsageCase{"comparative_alone", {"-f", "1", "--comparative"}, "--comparative chooses"},
        UsageCase{"night_without_study",
                  {"--night", "--site", "40,-100"},
                  "--night checks the proposed station"},
        UsageCase{"night_class",
                  {"--night", "--study", "/dev/null", "--site", "40,-100", "--class", "E"},
                  "--class E: not A, B, C or D"},
        UsageCase{"night_class_bd",
                  {"--night", "--study", "/dev/null", "--site", "40,-100", "--class", "B/D"},
                  "--class B/D: B or D"},
        UsageCase{"night_and_nif",
                  {"--night", "--nif", "--study", "/dev/null", "--site", "40,-100"},
                  "one at a time"},
        UsageCase{"nif_without_ground",
                  {"--nif", "--study", "/dev/null", "--site", "40,-100"},
                  "--conductivity"}),
    [](const testing::TestParamInfo<UsageCase>& i) { return std::string(i.param.name); });

const char night_file[] = "station,site,freq,class,power,night_power,height,field_1km\n"
                          "NEAR,\"38.5,-94.0\",1010kHz,B,5,1,0.25wl,\n"
                          "DAYONLY,\"36.0,-95.0\",1010kHz,B,5,,0.25wl,\n"
                          "LOCALD,\"37.0,-92.0\",1010kHz,D,1,0.25,0.25wl,\n"
                          "ADJ,\"34.0,-96.0\",1000kHz,C,1,1,,282\n"
                          "APART,\"35.1,-97.1\",1040kHz,B,1,1,0.25wl,\n"
                          "BAD,\"95,-97.1\",1010kHz,B,1,1,0.25wl,\n"
                          "CLEAR,\"45.0,-120.0\",1010kHz,A,50,50,0.5wl,\n";

// Of the seven stations four remain, in file order: DAYONLY, APART and BAD drop out. The proposed
// station's own row follows them, which makes five.
TEST(CliNight, RowPerStationWithinTenKilohertzThenTheProposedStationsLimit)
{
    const temp_file study(night_file);
    const CliRun r = run_cli({"--study", study.path(), "--night", "--site", "35,-97", "-f", "1010kHz",
                              "-p", "1", "--label", "NEW", "-F", "csv"});
    // Status 1, not 2: the bad line is reported and its station left out, but the other rows are
    // still written.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(":7: site '95,-97.1'"), std::string::npos) << r.err;
    const auto rows = csv_rows(r.out);
    ASSERT_EQ(rows.size(), 5u) << r.out;
    EXPECT_EQ(rows[0].at("other"), "NEAR");
    EXPECT_EQ(rows[1].at("other"), "LOCALD");
    EXPECT_EQ(rows[2].at("other"), "ADJ");
    EXPECT_EQ(rows[3].at("other"), "CLEAR");
    // The limit column is filled in the last row only; in a station's row it must be blank, which
    // is why it is compared as text.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].at("station"), "NEW");
        EXPECT_EQ(rows[i].at("nif_limit_mv_m"), "");
    }
    EXPECT_EQ(rows[2].at("separation_khz"), "10");
    // The field is weighted by a factor that depends on the separation: 2 at 10 kHz, 20 on the
    // same channel. A skywave of 0.01 mV/m would count as 0.02 here and as 0.2 in the next check.
    EXPECT_NEAR(num(rows[2], "interference_mv_m"), 2.0 * num(rows[2], "skywave_10_mv_m"), 1e-12);
    EXPECT_NEAR(num(rows[0], "interference_mv_m"), 20.0 * num(rows[0], "skywave_10_mv_m"), 1e-12);
    // A new signal the limit takes in raises it; one it leaves out leaves it as it was.
    for (std::size_t i = 0; i < 4; ++i) {
        // When the signal is left out the two limits are compared as text, so not even the last
        // printed digit may differ.
        if (rows[i].at("enters_rss") == "true")
            EXPECT_GT(num(rows[i], "other_limit_with_mv_m"), num(rows[i], "other_limit_mv_m"));
        else
            EXPECT_EQ(rows[i].at("other_limit_with_mv_m"), rows[i].at("other_limit_mv_m"));
    }
    EXPECT_EQ(rows[1].at("other_class"), "D");
    EXPECT_EQ(rows[1].at("night_ok"), "true");
    // The class A contour applies to a class A station alone: blank for NEAR, which is class B,
    // and filled for CLEAR.
    EXPECT_EQ(rows[0].at("class_a_contour_km"), "");
    EXPECT_NE(rows[3].at("class_a_contour_km"), "");
    EXPECT_EQ(rows[3].at("permissible_uv_m"), "25");
    // The verdict is derived again from the row's own figure, so the test holds whatever the field
    // turns out to be. Exactly 25 uV/m still passes.
    EXPECT_EQ(rows[3].at("night_ok"),
              num(rows[3], "skywave_at_contour_uv_m") <= 25.0 ? "true" : "false");
    // The proposed station's own row, last in the output: no other station is named, and the limit
    // it would receive stands with the stations that make it up.
    const auto& own = rows[4];
    EXPECT_EQ(own.at("station"), "NEW");
    EXPECT_EQ(own.at("other"), "");
    EXPECT_GT(num(own, "nif_limit_mv_m"), 0.0);
    EXPECT_NE(own.at("nif_stations"), "");
    // Again derived from the printed figure, here in mV/m: a limit of 2.0 passes, anything above
    // it does not.
    EXPECT_EQ(own.at("night_ok"), num(own, "nif_limit_mv_m") <= 2.0 ? "true" : "false");
}

TEST(CliNight, TheProposedStationsOwnRecordIsLeftOut)
{
    const temp_file study(night_file);
    // The label and the frequency are those of NEAR in the file, but the site is not, so the
    // record has to be recognised without its coordinates matching.
    const CliRun r = run_cli({"--study", study.path(), "--night", "--site", "35,-97", "-f", "1010kHz",
                              "--label", "NEAR", "-F", "csv"});
    for (const auto& row : csv_rows(r.out))
        EXPECT_NE(row.at("other"), "NEAR");
}

// A missing column affects the whole file, so the run stops with status 2, unlike a single bad
// line, which costs one station and gives status 1.
TEST(CliNight, AFileWithoutTheNightsColumnsIsAUsageError)
{
    const temp_file day(
        "station,site,freq,class,power,height,conductivity\nW,\"35,-97\",1,B,1,0.25wl,8\n");
    const CliRun r = run_cli({"--study", day.path(), "--night", "--site", "35,-96"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no 'night_power' column"), std::string::npos) << r.err;
}

// Takes the limit from --night, then finds its contour in three ways that must agree: as rows of
// --nif, through a plain --contour at that value, and on the map.
TEST(CliNif, TheContourOfTheLimitAsRowsAndOnAMap)
{
    const temp_file study(night_file);
    // The study, site, frequency and power shared by the --night and --nif runs; they must be the
    // same, or the limits would not be comparable.
    const std::vector<std::string> base{"--study", study.path(), "--site", "35,-97",
                                        "-f",      "1010kHz",    "-p",     "1"};
    const CliRun night = run_cli(with(with(base, {"--night", "-F", "csv"}), {}));
    // back() is the proposed station's row, the only one that carries the limit.
    const double limit = num(csv_rows(night.out).back(), "nif_limit_mv_m");
    // Two azimuths give two rows, with 0 degrees first.
    const CliRun rows =
        run_cli(with(base, {"--nif", "--conductivity", "8", "--azimuth", "0, 180", "-F", "csv"}));
    EXPECT_EQ(rows.status, 1); // the bad line
    const auto r = csv_rows(rows.out);
    ASSERT_EQ(r.size(), 2u);
    // 0.1 km is the lower end of the range that --distance accepts, so the contour has to lie
    // beyond it.
    EXPECT_GT(num(r[0], "contour_nif_km"), 0.1);
    // The contour is where the ground wave falls to the limit, as --contour finds it.
    const CliRun same =
        run_cli({"-f", "1010kHz", "-p", "1", "--conductivity", "8", "--azimuth", "0, 180", "--contour",
                 text::shortest(limit), "-F", "csv", "--field-1km", r[0].at("field_1km")});
    // The plain run knows nothing of the study; it gets the limit as its contour and the field at
    // 1 km from the --nif row. Its column is named after the contour's value, so the same shortest
    // text must serve both as the option and in the column's name.
    const auto s = csv_rows(same.out);
    ASSERT_EQ(s.size(), 2u) << same.err;
    // Compared as text: the two distances must agree to the last printed digit.
    EXPECT_EQ(s[0].at("contour_" + text::shortest(limit) + "_km"), r[0].at("contour_nif_km"));
    // The limit's contour is drawn in addition to the one asked for, so both values have to appear
    // in the map's properties.
    const CliRun map =
        run_cli(with(base, {"--nif", "--conductivity", "8", "--contour", "0.5", "-F", "geojson"}));
    EXPECT_NE(map.out.find("\"contour_mv_m\":" + text::shortest(limit)), std::string::npos);
    EXPECT_NE(map.out.find("\"contour_mv_m\":0.5"), std::string::npos);
}

// Without a station that counts there is no limit and so no contour to draw; the run must say so
// and end with status 2 instead of writing an empty result.
TEST(CliNif, NoStationWithinTenKilohertzIsNoLimit)
{
    // The file has night_power but no power column, and it still gets as far as the search for
    // stations.
    const temp_file study(
        "station,site,freq,class,night_power,height\nFAR,\"35,-90\",1500,B,1,0.25wl\n");
    const CliRun r = run_cli(
        {"--study", study.path(), "--nif", "--site", "35,-97", "-f", "1010kHz", "--conductivity", "8"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no station of"), std::string::npos) << r.err;
}

} // namespace

} // namespace cli_skywave_tests
