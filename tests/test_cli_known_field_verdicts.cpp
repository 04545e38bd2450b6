// A station known by its field at 1 km and no height is judged on that field alone: the height's
// verdicts are empty rather than those of the stand-in tower the chart was read at.
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <string>

namespace cli_known_field_verdicts_tests {

namespace {

const char* const verdicts = "bd_field_ok,bd_height_ok,bd_ok,c_field_ok,c_height_ok,c_ok";

// 150 mV/m at 1 kW is below every class's minimum field (275, 215, 180): no class is met, though
// the 0.25 wl stand-in tower would reach the B/D and C heights at 1 MHz.
TEST(KnownFieldVerdicts, WithoutAHeightEachClassIsJudgedOnTheFieldAlone)
{
    const CliRun r = run_cli({"-f", "1.0", "--field-1km", "150", "-p", "1", "-F", "csv", "--columns", verdicts});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines_of(r.out).at(1), "false,,false,false,,false");

    const CliRun json = run_cli({"-f", "1.0", "--field-1km", "150", "-p", "1", "-F", "json", "--columns",
                                 "bd_height_ok,bd_ok"});
    EXPECT_NE(json.out.find("\"bd_height_ok\":null,\"bd_ok\":false"), std::string::npos) << json.out;

    const CliRun report = run_cli({"-f", "1.0", "--field-1km", "150", "-p", "1"});
    EXPECT_NE(report.out.find("bd_height_ok            - no height given"), std::string::npos)
        << report.out;
    EXPECT_EQ(report.out.find("> reaches"), std::string::npos) << report.out;
}

// Given a height as well, the height is judged as before: either one meets the rule.
TEST(KnownFieldVerdicts, WithAHeightTheHeightIsJudgedToo)
{
    const CliRun r = run_cli({"-f", "1.0", "--field-1km", "150", "-p", "1", "-H", "0.25wl", "-F", "csv",
                              "--columns", verdicts});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines_of(r.out).at(1), "false,true,true,false,true,true");
}

// A stations file's station with a field_1km and no height is judged the same way; one with a
// height keeps its height's verdicts.
TEST(KnownFieldVerdicts, AStationsFilesFieldWithoutAHeightIsJudgedOnTheFieldAlone)
{
    const temp_file stations("call,freq,height,power,field_1km\nWAAA,1.0,,1,150\nWBBB,1.0,0.25wl,1,150\n");
    const CliRun r = run_cli({"--stations", stations.path(), "-F", "csv", "--columns",
                              std::string("call,") + verdicts});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines_of(r.out).at(1), "WAAA,false,,false,false,,false");
    EXPECT_EQ(lines_of(r.out).at(2), "WBBB,false,true,true,false,true,true");
}

} // namespace

} // namespace cli_known_field_verdicts_tests
