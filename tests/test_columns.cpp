// The table of output columns: each column found by its name, --columns choosing among a run's,
// and the manual page's list of columns held to the table.
#include "cli/columns.h"
#include "cli/survey_rows.h"
#include "cli/usage_error.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<cli::column> every_column()
{
    std::vector<cli::column> all = cli::station_columns();
    const std::vector<cli::column> groundwave = cli::groundwave_columns_of(true, {"0.5"});
    all.insert(all.end(), groundwave.begin(), groundwave.end());
    return all;
}

// Each of the station rows' columns is found by its name, in any case; no other name is one.
TEST(Columns, EachIsFoundByItsName)
{
    for (const cli::column& c : every_column()) {
        EXPECT_EQ(cli::station_column_named(c.name), c.spec) << c.name;
        std::string upper = c.name;
        for (char& ch : upper)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(cli::station_column_named(upper), c.spec) << upper;
    }
    for (const char* other :
         {"call", "freq", "height", "power", "contour__km", "contour_km", "d_ok", "a_"})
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
        cli::chosen_columns(cli::station_columns(), {"c_ok", "freq_mhz", "height_m"});
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen[0].name, "c_ok");
    EXPECT_EQ(chosen[0].index, 2); // class C's own verdict, not class A's
    EXPECT_EQ(chosen[1].name, "freq_mhz");
    EXPECT_EQ(chosen[2].name, "height_m");
    try {
        cli::chosen_columns(cli::station_columns(), {"freq_mhz", "distance_km"});
        FAIL() << "a column the rows do not have was chosen";
    } catch (const cli::usage_error& e) {
        EXPECT_STREQ(e.what(), "--columns: no column 'distance_km' in these rows");
    }
}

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

TEST(Columns, TheManualPageListsEachColumn)
{
    const std::set<std::string> listed = manual_column_names();
    ASSERT_FALSE(listed.empty());
    std::vector<cli::column> all = every_column();
    all.insert(all.end(), cli::survey_columns().begin(), cli::survey_columns().end());
    for (const cli::column& c : all)
        EXPECT_TRUE(listed.count(manual_name(c)))
            << manual_name(c) << " is not in the manual page's OUTPUT";
}

} // namespace
