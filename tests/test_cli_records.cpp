// The station records on the command line: a station's report and its array file, the stations
// near a point as a study file, and the study over the records, which must give the rows of the
// same stations typed by hand as a study file.
#include "support/cli_run.h"
#include "support/records_fixture.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli_records_tests {

namespace {

const std::string fixture = records_fixture::source();

std::vector<std::string> csv_rows(const std::string& text) { return lines_of(text); }

TEST(CliRecords, AStationsReportHasARowPerModeWithItsRmsFigures)
{
    const CliRun run = run_cli({"--records", fixture, "--call", "krul", "-F", "csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> rows = csv_rows(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "call,facility_id,freq_khz,class,community,hours,site,power_kw,directional,towers,"
                       "rms_theoretical,rms_standard,rms_augmented,rms_standard_computed,"
                       "rms_augmented_computed,record");
    EXPECT_EQ(rows[1].rfind("KRUL,1001,1000,B,\"ESPA\xC3\x91OLA, NM\",D,\"35-59-30.00N,106-04-50.00W\",5,true,3,"
                            "685,719.63,721.19,719.63",
                            0),
              0u)
        << rows[1];
    EXPECT_NE(rows[1].find(",721.19"), std::string::npos);
    EXPECT_EQ(rows[2].rfind("KRUL,1001,1000,B,\"ESPA\xC3\x91OLA, NM\",N,", 0), 0u) << rows[2];

    // By facility id, one mode by its letter; the archived system with --archived.
    EXPECT_EQ(csv_rows(run_cli({"--records", fixture, "--facility", "1001", "--hours", "N", "-F", "csv"}).out).size(), 2u);
    const CliRun archived = run_cli({"--records", fixture, "--call", "KRUL", "--archived", "-F", "csv"});
    ASSERT_EQ(csv_rows(archived.out).size(), 4u);
    EXPECT_NE(archived.out.find(",archived\r\n"), std::string::npos);
}

TEST(CliRecords, ARecordWhoseFiguresDisagreeIsListedWithTheDifference)
{
    const CliRun run = run_cli({"--records", fixture, "--call", "KBAD", "-F", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "varnok: KBAD (unlimited, antenna system 3006): rms_standard 500.00, computed "
                       "420.13 (-79.87); bad_data_switch B\n");
}

TEST(CliRecords, TheArrayOutFileIsTheArrayAsArrayReadsIt)
{
    const temp_file array;
    const CliRun run = run_cli({"--records", fixture, "--call", "KRUL", "--hours", "D", "--array-out", array.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = records_fixture::read(array.path());
    EXPECT_NE(text.find("# give beside it: -f 1000kHz -p 5 --rms 685 --augment 110:40:1300,240:50:52,250:10:130\n"),
              std::string::npos)
        << text;
    // Tower 3, measured from tower 2 in the records, from the origin.
    EXPECT_NE(text.find("\n3,1,128.5,220,285,120,20,220,15\n"), std::string::npos) << text;
    const CliRun a = run_cli({"--array", array.path(), "-f", "1000kHz", "-p", "5", "--rms", "685", "--augment",
                              "110:40:1300,240:50:52,250:10:130", "-F", "csv", "--columns",
                              "rms_standard,rms_augmented"});
    ASSERT_EQ(a.status, 0) << a.err;
    const std::vector<std::string> rows = csv_rows(a.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].substr(0, 6), "719.63");
    EXPECT_EQ(rows[1].substr(rows[1].find(',') + 1, 6), "721.19");

    EXPECT_EQ(run_cli({"--records", fixture, "--call", "KRUL", "--array-out", array.path()}).status, 2);
    EXPECT_EQ(run_cli({"--records", fixture, "--call", "KCDA", "--array-out", array.path()}).err,
              "varnok: --array-out: KCDA's unlimited mode is not directional\nTry 'varnok --help'.\n");
}

// The proposed station of the studies below.
const std::vector<std::string> proposed = {"-f", "1000kHz", "-H", "0.25wl", "-p", "1", "--site", "35.5,-106.5",
                                           "--conductivity", "5"};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fixture's stations typed by hand as a study file, the arrays as array files: the rows must
// be those of the study over the records (in the table's precision, to which a site typed in
// degrees, minutes and seconds reads the same).
TEST(CliRecords, AStudyOverTheRecordsGivesTheRowsOfTheStationsTypedAsAStudyFile)
{
    const records_fixture typed(false);
    typed.write("krul.csv", "tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,upper_top_loading\n"
                            "1,1.0,-128.5,0,0,120,,,\n"
                            "2,1.89,0,110,285,120,20,,\n"
                            "3,1.0,128.5,220,285,120,20,220,15\n");
    typed.write("kbad.csv", "tower,field_ratio,phase,spacing,orientation,height\n"
                            "1,1,0,0,0,90\n"
                            "2,1,90,90,0,90\n");
    // KCDA: 362 mV/m for 1 kW at 50 kW; KDAY 282 at 0.25 kW.
    typed.write("study.csv",
                "station,site,freq,class,power,field_1km,array,rms,augment,conductivity\n"
                "KDAY,\"35-00-00N,106-30-00W\",1010kHz,D,0.25,141,,,,5\n"
                "KRUL,\"35-59-30N,106-04-50W\",1000kHz,B,5,,krul.csv,685,\"110:40:1300,240:50:52,250:10:130\",5\n"
                "KBAD,\"34-30-00N,106-00-00W\",1020kHz,B,1,,kbad.csv,400,,5\n"
                "KCDA,\"36-30-00N,105-00-00W\",1000kHz,A,50,2559.7265478953,,,,5\n");
    const CliRun by_hand = run_cli(with({"--study", typed.file("study.csv")}, proposed));
    ASSERT_EQ(by_hand.status, 0) << by_hand.err;
    const CliRun over_records = run_cli(with({"--study", fixture}, proposed));
    EXPECT_EQ(over_records.status, 0) << over_records.err;
    EXPECT_EQ(over_records.out, by_hand.out);
    EXPECT_EQ(lines_of(over_records.out).size(), 8u); // KDAY 2, KRUL 2, KBAD 1, KCDA 2 and the header
    // Its method, and the station it uses as the records give it.
    EXPECT_EQ(over_records.err,
              "varnok: the records carry no ground: their stations' contours are carried over "
              "--conductivity 5 mS/m (permittivity 15)\n"
              "varnok: KBAD (unlimited, antenna system 3006): rms_standard 500.00, computed 420.13 "
              "(-79.87); bad_data_switch B: the study takes the records as they stand\n");

    // --near at the proposed site writes a study file (with its array files) of the same rows,
    // to the last digit.
    const records_fixture near(false);
    const CliRun listed = run_cli({"--records", fixture, "--near", "35.5,-106.5", "--within", "500",
                                   "--conductivity", "5", "--array-out", near.path(), "-F", "csv"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    near.write("near.csv", listed.out);
    const std::vector<std::string> csv = with(proposed, {"-F", "csv"});
    const CliRun from_near = run_cli(with({"--study", near.file("near.csv")}, csv));
    EXPECT_EQ(from_near.status, 0) << from_near.err;
    EXPECT_EQ(from_near.out, run_cli(with({"--study", fixture}, csv)).out);
}

// At night each record station takes its night mode (N, else U) with its licensed radiation:
// the daytimer passes by, and the unlimited class A station gives the rows of the same station
// typed as a night's study file (its field for 1 kW at 50 kW, its 190-degree tower's f(theta)).
TEST(CliRecords, TheNightOverTheRecordsGivesTheRowsOfTheStationsTypedForTheNight)
{
    const std::vector<std::string> night = {"--night", "-f", "1000kHz", "-p", "1", "--site", "35.5,-106.5"};
    const CliRun all = run_cli(with({"--study", fixture}, night));
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_NE(all.out.find("KCDA"), std::string::npos);
    EXPECT_NE(all.out.find("KRUL"), std::string::npos); // its night array
    EXPECT_EQ(all.out.find("KDAY"), std::string::npos); // a daytimer

    const temp_file typed("station,site,freq,class,power,field_1km,height,night_power\n"
                          "KCDA,\"36-30-00N,105-00-00W\",1000kHz,A,50,2559.7265478953022,190deg,50\n");
    const CliRun by_hand = run_cli(with({"--study", typed.path(), "-F", "csv"}, night));
    ASSERT_EQ(by_hand.status, 0) << by_hand.err;
    const CliRun unlimited = run_cli(with({"--study", fixture, "--hours", "U", "-F", "csv"}, night));
    EXPECT_EQ(unlimited.status, 0) << unlimited.err;
    EXPECT_EQ(unlimited.out, by_hand.out);
}

TEST(CliRecords, NearListsTheStationsWithinTheDistanceAndChannels)
{
    const CliRun run = run_cli({"--records", fixture, "--near", "35.5,-106.5", "--within", "100", "-f", "1000kHz",
                                "--channels", "0", "--conductivity", "5", "-F", "csv", "--columns",
                                "call,distance_km,bearing_deg,freq"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = csv_rows(run.out);
    ASSERT_EQ(rows.size(), 2u); // KDAY is 1010 kHz, KCDA beyond 100 km
    EXPECT_EQ(rows[1].substr(0, 12), "KRUL,66.4482");
    EXPECT_EQ(run_cli({"--records", fixture, "--near", "35.5,-106.5", "--within", "500", "--conductivity", "5",
                       "-f", "1000kHz", "--channels", "1", "-F", "csv"})
                  .out.find("KBAD"),
              std::string::npos);
}

TEST(CliRecords, TheGroundsFileGivesAStationItsOwnGround)
{
    const temp_file grounds("call,conductivity,path\nkcda,,\"15:40,5\"\n");
    const CliRun run = run_cli(with({"--study", fixture, "--grounds", grounds.path()}, proposed));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_of(run.err)[0], "varnok: the records carry no ground: their stations' contours are carried "
                                    "over the grounds of " + grounds.path() +
                                        " and elsewhere over --conductivity 5 mS/m (permittivity 15)");
    EXPECT_NE(run.out, run_cli(with({"--study", fixture}, proposed)).out);
}

TEST(CliRecords, ABadLineLeavesItsStationOutAndTheRestAreWritten)
{
    const records_fixture spoiled;
    spoiled.set_field("am_towers.dat", 2, 4, "1.8x");
    spoiled.set_field("facility.dat", 2, 1, "COEUR D\x81" "ALENE"); // a byte Windows-1252 leaves undefined
    const CliRun run = run_cli(with({"--study", spoiled.path()}, proposed));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("varnok: am_towers.dat:2: column 4 (field_ratio): '1.8x' is not a number\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("varnok: KRUL (facility 1001): left out for a line of its records that does not fit\n"),
              std::string::npos);
    EXPECT_EQ(run.out.find("KRUL"), std::string::npos);
    EXPECT_NE(run.out.find("KCDA"), std::string::npos);
    // The undefined byte reaches the output as U+FFFD, never raw.
    const CliRun kcda = run_cli({"--records", spoiled.path(), "--call", "KCDA", "-F", "csv"});
    EXPECT_NE(kcda.out.find("COEUR D\xEF\xBF\xBD" "ALENE"), std::string::npos) << kcda.out;
    EXPECT_EQ(kcda.out.find('\x81'), std::string::npos);
}

struct usage_case {
    std::vector<std::string> args;
    std::string message;
};

TEST(CliRecords, OptionsThatDoNotGoTogetherAreUsageErrors)
{
    const std::vector<usage_case> cases = {
        {{"--call", "KRUL"}, "--call reads the station records: it goes with --records DIR"},
        {{"--records", fixture}, "--records needs one of --call, --facility or --near"},
        {{"--records", fixture, "--near", "35,-106"}, "--near needs --within KM: the distance from the point"},
        {{"--records", fixture, "--call", "KZZZ"}, "--call KZZZ: no station of the records has it"},
        {{"--records", fixture, "--call", "KRUL", "--hours", "X"},
         "--hours X: not D, N, C or U (daytime, nighttime, critical hours, unlimited; R or P as the "
         "records have them)"},
        {{"--records", fixture + "/nowhere", "--call", "KRUL"}, "--records " + fixture + "/nowhere: No such file or directory"},
    };
    for (const usage_case& c : cases) {
        const CliRun run = run_cli(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, "varnok: " + c.message + "\nTry 'varnok --help'.\n");
    }
}

} // namespace

} // namespace cli_records_tests
