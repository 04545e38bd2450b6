// A class A station's 0.1 mV/m contour is protected from every co-channel station's 0.005 mV/m
// contour (73.37(a)), both ways: against another class A station as the table has always been
// read, and for a proposed class A station (--class A in a study) against any other. The pair
// judged one way is the pair judged the other way with the stations' places swapped.
#include "allocation/daytime.h"
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace study_class_a_tests {

namespace {

std::vector<std::string> cells_of(const std::string& line)
{
    std::vector<std::string> cells(1);
    for (char c : line)
        if (c == ',')
            cells.emplace_back();
        else
            cells.back() += c;
    return cells;
}

// The study's pairs as "station/other" contours, each with its row's cells.
std::vector<std::vector<std::string>> study_of(const std::string& study_text,
                                               std::vector<std::string> more)
{
    const temp_file study(study_text);
    std::vector<std::string> args{"--study", study.path(), "-f", "1000kHz", "--field-1km", "282",
                                  "--conductivity", "6", "--site", "0,0", "-F", "csv"};
    args.insert(args.end(), more.begin(), more.end());
    const CliRun r = run_cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = lines_of(r.out);
    for (std::size_t i = 1; i < lines.size(); ++i)
        rows.push_back(cells_of(lines[i]));
    return rows;
}

std::vector<std::string> pair_names(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.at(4) + "/" + row.at(5));
    return names;
}

const char* const other_b = "station,site,freq,class,power,field_1km,conductivity\nWONE,\"0,6\",1000kHz,B,1,282,6\n";
const char* const other_a = "station,site,freq,class,power,field_1km,conductivity\nWONE,\"0,6\",1000kHz,A,1,282,6\n";

TEST(StudyClassA, AProposedClassAStationsPointOneContourIsProtected)
{
    EXPECT_EQ(pair_names(study_of(other_b, {})), (std::vector<std::string>{"0.025/0.5", "0.5/0.025"}));
    const auto proposed_a = study_of(other_b, {"--class", "A"});
    EXPECT_EQ(pair_names(proposed_a),
              (std::vector<std::string>{"0.025/0.5", "0.5/0.025", "0.1/0.005"}));
    EXPECT_EQ(pair_names(study_of(other_a, {})), (std::vector<std::string>{"0.005/0.1", "0.5/0.025"}));
    EXPECT_EQ(pair_names(study_of(other_a, {"--class", "A"})),
              (std::vector<std::string>{"0.005/0.1", "0.5/0.025", "0.1/0.005"}));
    for (const char* other_class : {"B", "C", "D"})
        EXPECT_EQ(pair_names(study_of(other_b, {"--class", other_class})),
                  (std::vector<std::string>{"0.025/0.5", "0.5/0.025"}))
            << other_class;

    // Both ways: the proposed class A's 0.1 against the class B's 0.005 is the class B's 0.005
    // against the class A's 0.1 with the two stations' places swapped (they are alike).
    const auto swapped = study_of(other_a, {});
    ASSERT_EQ(proposed_a.size(), 3u);
    ASSERT_EQ(swapped.size(), 2u);
    EXPECT_NEAR(std::stod(proposed_a[2].at(6)), std::stod(swapped[0].at(7)), 1e-9); // the 0.1 contour
    EXPECT_NEAR(std::stod(proposed_a[2].at(7)), std::stod(swapped[0].at(6)), 1e-9); // the 0.005
    EXPECT_NEAR(std::stod(proposed_a[2].at(8)), std::stod(swapped[0].at(8)), 1e-9);
    EXPECT_EQ(proposed_a[2].at(9), swapped[0].at(9));
}

// Near enough, the 0.005 contour reaches the protected 0.1 either way, and the study says so.
TEST(StudyClassA, AnOverlapOfThePointOneContourIsFoundEitherWay)
{
    const char* near_b = "station,site,freq,class,power,field_1km,conductivity\nWONE,\"0,3\",1000kHz,B,1,282,6\n";
    const char* near_a = "station,site,freq,class,power,field_1km,conductivity\nWONE,\"0,3\",1000kHz,A,1,282,6\n";
    const auto mine = study_of(near_b, {"--class", "A"});
    const auto theirs = study_of(near_a, {});
    ASSERT_EQ(mine.size(), 3u);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_EQ(mine[2].at(9), "true");
    EXPECT_EQ(theirs[0].at(9), "true");
    EXPECT_NEAR(std::stod(mine[2].at(10)), std::stod(theirs[0].at(10)), 1e-6 * std::stod(theirs[0].at(10)));
}

// --class still judges an array's RMS elsewhere, and names no class for a map.
TEST(StudyClassA, TheClassIsRefusedBesideAMap)
{
    const CliRun r = run_cli({"-f", "1", "--field-1km", "100", "--conductivity", "5", "--contour", "1",
                              "--site", "0,0", "--class", "A", "-F", "geojson"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--class"), std::string::npos) << r.err;
}

// The table itself: the co-channel pairs for each of the four meetings of class A and the rest.
TEST(StudyClassA, TheTablesCoChannelPairs)
{
    auto names = [](antenna::station_class other, antenna::station_class proposed) {
        std::vector<std::string> found;
        for (const allocation::contour_pair& p : allocation::pairs(0, other, proposed))
            found.push_back(std::to_string(p.proposed_mv_m).substr(0, 5) + "/" +
                            std::to_string(p.other_mv_m).substr(0, 5));
        return found;
    };
    using antenna::class_a, antenna::class_bd;
    EXPECT_EQ(names(class_bd, class_bd), (std::vector<std::string>{"0.025/0.500", "0.500/0.025"}));
    EXPECT_EQ(names(class_a, class_bd), (std::vector<std::string>{"0.005/0.100", "0.500/0.025"}));
    EXPECT_EQ(names(class_bd, class_a),
              (std::vector<std::string>{"0.025/0.500", "0.500/0.025", "0.100/0.005"}));
    EXPECT_EQ(names(class_a, class_a),
              (std::vector<std::string>{"0.005/0.100", "0.500/0.025", "0.100/0.005"}));
    EXPECT_TRUE(allocation::pairs(10, class_a, class_a).size() == 2u);
}

} // namespace

} // namespace study_class_a_tests
