// A map's polygon goes round its site: fewer than three azimuths, from --azimuth or a paths file,
// make none and are refused, and so are azimuths that leave half the circle or more between two
// of them (their polygon would lie to one side of the site, not hold it).
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli_map_azimuths_tests {

namespace {

struct azimuth_case {
    const char* name;
    const char* paths; // a paths file's lines, or nullptr for --azimuth
    const char* azimuth;
    const char* message; // after "varnok: "
};

const azimuth_case refused[] = {
    {"two_azimuths", nullptr, "0, 180", "--azimuth 0, 180: a polygon needs three azimuths at least"},
    {"a_quarter", nullptr, "0:90:45", "the azimuths leave 270 degrees between two of them"},
    {"a_half", nullptr, "0, 90, 180", "the azimuths leave 180 degrees between two of them"},
    {"file_of_two", "0,5\n180,5\n", nullptr, ": 2 azimuths; a polygon needs three azimuths at least"},
    {"file_of_one", "azimuth,path\n90,5\n", nullptr, ": 1 azimuth; a polygon needs three"},
    {"file_of_a_half", "0,5\n90,5\n180,5\n", nullptr, "the azimuths leave 180 degrees between two"},
};

class MapAzimuths : public testing::TestWithParam<azimuth_case> {};

TEST_P(MapAzimuths, ThatDoNotSurroundTheSiteAreRefused)
{
    const azimuth_case& c = GetParam();
    const temp_file paths(c.paths ? c.paths : "");
    for (const char* format : {"geojson", "kml"}) {
        std::vector<std::string> args{"-f", "1", "--field-1km", "100", "--contour", "1", "--site",
                                      "40,-89", "-F", format};
        if (c.paths)
            args.insert(args.end(), {"--paths", paths.path()});
        else
            args.insert(args.end(), {"--conductivity", "5", "--azimuth", c.azimuth});
        const CliRun r = run_cli(args);
        EXPECT_EQ(r.status, 2) << c.name << " " << r.out.substr(0, 300);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Refused, MapAzimuths, testing::ValuesIn(refused),
                         [](const testing::TestParamInfo<azimuth_case>& i) { return i.param.name; });

// Three azimuths a third of the circle apart do go round the site.
TEST(MapAzimuthsAround, ThreeAThirdApartMakeAPolygon)
{
    const temp_file paths("0,5\n120,5\n240,5\n");
    const CliRun file = run_cli({"-f", "1", "--field-1km", "100", "--contour", "1", "--site", "40,-89",
                                 "--paths", paths.path(), "-F", "geojson"});
    EXPECT_EQ(file.status, 0) << file.err;
    EXPECT_NE(file.out.find("\"Polygon\""), std::string::npos);
    const CliRun list = run_cli({"-f", "1", "--field-1km", "100", "--contour", "1", "--site", "40,-89",
                                 "--conductivity", "5", "--azimuth", "0, 120, 240", "-F", "kml"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("<Polygon>"), std::string::npos);
}

} // namespace

} // namespace cli_map_azimuths_tests
