// Height conversion: the four height cells from the height in wavelengths and the frequency.
#include "antenna/antenna.h"
#include "app/evaluation.h"
#include "app/station.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

namespace calc_wl_tests {

namespace {

struct HeightCase {
    double wl, mhz;
    const char* cells; // columns 1 to 37 of the data row
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.wl << " wl at " << c.mhz << " MHz"; }

class CalcWlTest : public ::testing::TestWithParam<HeightCase> {
protected:
    ProgramScenario scenario;
};

TEST_P(CalcWlTest, ShowsTheFourUnitsInTheirCells)
{
    const HeightCase& c = GetParam();
    console::gotoxy(1, 14);
    console::printf("|        |        |        |        |");
    app::ant_wl = c.wl;
    app::freq = c.mhz;
    app::calc_wl();
    EXPECT_EQ(row_text(14).substr(0, 37), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, CalcWlTest,
    ::testing::Values(HeightCase{0.25, 1.0,
                                 "|  0.250 | 245.81 |  74.92 |  90.00 |"}, // 0.3048 m would give 245.82
                      HeightCase{0.25, 1.5, "|  0.250 | 163.87 |  49.95 |  90.00 |"},
                      HeightCase{0.05, 1.70, "|  0.050 |  28.92 |   8.81 |  18.00 |"},
                      // 1138.004 ft takes seven characters and ends just before the bar in column 19
                      HeightCase{0.625, 0.54, "|  0.625 | 1138.00| 346.88 | 225.00 |"}));

} // namespace

TEST(CalcWl, KeepsFullPrecisionAndTheCellAttributes)
{
    ProgramScenario scenario;
    console::gotoxy(3, 14);
    console::textattr(112);
    console::cprintf("      ");
    console::textattr(7);
    app::calc_wl();
    EXPECT_DOUBLE_EQ(app::ant_m, 74.925);
    EXPECT_NEAR(app::ant_ft, 245.8089, 1e-4);
    EXPECT_EQ(app::ant_deg, 90.0);
    EXPECT_EQ(attr_mask(14).substr(0, 9), "..######.");
    EXPECT_EQ(console::wherey(), 14); // nothing on the command line
}

} // namespace calc_wl_tests
