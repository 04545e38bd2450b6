// The contours' rows and maps say how they were found and where the ground wave places none:
// --paths follows --mixed-path as --path does (the same numbers azimuth by azimuth), the rows
// and the maps name the method, the table writes distances to a fixed 10 m, and a contour nearer
// than the model's first distance has no polygon in any picture.
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace cli_contour_method_tests {

namespace {

// The cells of a CSV line that holds no quoted comma past its path.
std::vector<std::string> csv_cells(const std::string& line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// Over a paths file each azimuth's contours are those --path gives along its path by the same
// method: the file's line 0,"10:20,5:30,15" by Millington's method is 42.85 and 192.07 km, not
// the equivalent distance method's 41.23 and 183.95.
TEST(CliContourMethod, PathsFollowTheMixedPathMethodAsPathDoes)
{
    const temp_file paths("0,\"10:20,5:30,15\"\n90,\"15:30,5:30,10\"\n180,5\n");
    for (const char* method : {"millington", "equivalent"}) {
        const CliRun over_file =
            run_cli({"-f", "1000kHz", "--field-1km", "100", "--paths", paths.path(), "--mixed-path",
                     method, "--contour", "0.5,0.025", "-F", "csv"});
        ASSERT_EQ(over_file.status, 0) << over_file.err;
        const std::vector<std::string> lines = lines_of(over_file.out);
        ASSERT_EQ(lines.size(), 4u) << over_file.out;
        EXPECT_EQ(lines[0], "azimuth_deg,field_1km,path,path_method,contour_0.5_km,contour_0.025_km");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> row = csv_cells(lines[i]);
            ASSERT_EQ(row.size(), 6u) << lines[i];
            EXPECT_EQ(row[3], method);
            const CliRun along = run_cli({"-f", "1000kHz", "--field-1km", "100", "--path", row[2],
                                          "--mixed-path", method, "--contour", "0.5,0.025", "-F",
                                          "csv", "--columns", "contour_0.5_km,contour_0.025_km"});
            ASSERT_EQ(along.status, 0) << along.err;
            EXPECT_EQ(lines_of(along.out).at(1), row[4] + "," + row[5]) << method << " " << row[2];
        }
    }
    const CliRun millington = run_cli({"-f", "1000kHz", "--field-1km", "100", "--paths", paths.path(),
                                       "--mixed-path", "millington", "--contour", "0.5,0.025"});
    const std::map<std::string, std::string> first = table_row(millington.out, 1);
    EXPECT_EQ(first.at("contour_0.5_km"), "42.85");
    EXPECT_EQ(first.at("contour_0.025_km"), "192.07");

    const CliRun bogus = run_cli({"-f", "1000kHz", "--field-1km", "100", "--paths", paths.path(),
                                  "--mixed-path", "bogus", "--contour", "0.5"});
    EXPECT_EQ(bogus.status, 2);
    EXPECT_NE(bogus.err.find("--mixed-path bogus: not equivalent or millington"), std::string::npos)
        << bogus.err;
}

// The map and the exhibit of a paths file are the method's too, and say which.
TEST(CliContourMethod, PathsMapsAndExhibitNameTheirMethod)
{
    const temp_file paths("0,\"10:20,5:30,15\"\n90,\"15:30,5:30,10\"\n180,5\n270,\"sea:40,3\"\n");
    std::string maps[2];
    int k = 0;
    for (const char* method : {"millington", "equivalent"}) {
        const CliRun map = run_cli({"-f", "1.0", "--field-1km", "100", "--paths", paths.path(),
                                    "--mixed-path", method, "--contour", "0.5", "--site", "40,-89",
                                    "-F", "geojson"});
        ASSERT_EQ(map.status, 0) << map.err;
        EXPECT_NE(map.out.find(std::string("\"method\":\"groundwave, paths, ") + method + "\""),
                  std::string::npos)
            << map.out;
        maps[k++] = map.out.substr(map.out.find("\"geometry\""));
    }
    EXPECT_NE(maps[0], maps[1]);

    const temp_file svg("");
    const CliRun exhibit = run_cli({"-f", "1.0", "--field-1km", "100", "--paths", paths.path(),
                                    "--mixed-path", "millington", "--contour", "0.5", "--plot",
                                    "contours", "-o", svg.path()});
    ASSERT_EQ(exhibit.status, 0) << exhibit.err;
    const std::string text = svg.contents();
    EXPECT_NE(text.find("by Millington's method"), std::string::npos);
    EXPECT_EQ(text.find("equivalent distance"), std::string::npos);

    const CliRun one_path = run_cli({"-f", "1.0", "--field-1km", "100", "--path", "10:20,5",
                                     "--mixed-path", "millington", "--contour", "0.5", "--site",
                                     "40,-89", "-F", "kml"});
    ASSERT_EQ(one_path.status, 0) << one_path.err;
    EXPECT_NE(one_path.out.find("groundwave, path, millington"), std::string::npos);
}

// The table's contour distances carry two decimals each, whatever their size, so that a column
// lines up (105.29, 8.44, 23.50, never 105.3 beside 8.439).
TEST(CliContourMethod, TableDistancesAreToAHundredthOfAKilometre)
{
    const CliRun r = run_cli({"-f", "1.0", "--field-1km", "300", "--conductivity", "5", "--azimuth",
                              "0:90:90", "--contour", "5000,20,2,0.5,0.001"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::map<std::string, std::string> row = table_row(r.out, 1);
    for (const char* name : {"contour_20_km", "contour_2_km", "contour_0.5_km", "contour_0.001_km"}) {
        const std::string cell = row.at(name);
        const std::size_t point = cell.find('.');
        ASSERT_NE(point, std::string::npos) << name << " " << cell;
        EXPECT_EQ(cell.size() - point, 3u) << name << " " << cell;
    }
    EXPECT_EQ(row.at("contour_5000_km"), "-");
}

// A contour above the field at the ground wave's first 0.1 km has no line to draw: the rows
// leave it empty, the maps give no polygon and say so, the exhibit draws none.
TEST(CliContourMethod, AContourNearerThanTheFirstDistanceHasNoPolygon)
{
    for (const char* format : {"geojson", "kml"}) {
        const CliRun r = run_cli({"-f", "1", "--field-1km", "100", "--conductivity", "6", "--contour",
                                  "1e5,1", "--site", "40,-89", "-F", format});
        EXPECT_EQ(r.status, 1) << format;
        EXPECT_EQ(r.err, "varnok: the 1e5 mV/m contour lies nearer than 0.1 km: no polygon for it\n");
        EXPECT_EQ(r.out.find("100000"), std::string::npos) << r.out.substr(0, 400);
        EXPECT_EQ(r.out.find("1e+05"), std::string::npos) << r.out.substr(0, 400);
    }
    const CliRun paths = run_cli({"-p", "1", "-H", "0.25wl", "--path", "5:10,6", "--contour", "5000",
                                  "--site", "40,-89", "-F", "geojson"});
    EXPECT_EQ(paths.status, 1);
    EXPECT_NE(paths.err.find("nearer than 0.1 km"), std::string::npos) << paths.err;
    EXPECT_EQ(paths.out.find("Polygon"), std::string::npos);

    const temp_file svg("");
    const CliRun exhibit = run_cli({"-f", "1", "--field-1km", "100", "--conductivity", "6",
                                    "--azimuth", "0:350:10", "--contour", "1e5", "--plot", "contours",
                                    "-o", svg.path()});
    ASSERT_EQ(exhibit.status, 0) << exhibit.err;
    const std::string text = svg.contents();
    EXPECT_EQ(text.find("class=\"contour\""), std::string::npos);
    EXPECT_EQ(text.find("0.10 km"), std::string::npos);
}

} // namespace

namespace {

// Over 10:20,5:30,15 the equivalent distance runs past 5000 km before the path does: the field
// at 4968 km is still given, below the 4967 km one, and nothing is left empty without a word.
TEST(CliContourMethod, AFieldWhoseEquivalentDistanceRunsPast5000KmIsGiven)
{
    const CliRun r = run_cli({"-f", "1000kHz", "--field-1km", "100", "--path", "10:20,5:30,15",
                              "--distance", "4967, 4968, 5000", "-F", "csv", "--columns",
                              "distance_km,field_at_distance"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    double before = 1.0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string cell = lines[i].substr(lines[i].find(',') + 1);
        ASSERT_FALSE(cell.empty()) << lines[i];
        const double field = std::stod(cell);
        EXPECT_GT(field, 0.0);
        EXPECT_LT(field, before) << lines[i];
        before = field;
    }
}

} // namespace

} // namespace cli_contour_method_tests
