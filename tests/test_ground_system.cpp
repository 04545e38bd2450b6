// The staff's ground-system corrections: every row of their table at its first value (in every
// unit a length is typed in) and just below it, the edges of the radial count, their sum in the
// staff's own example, the systems the table does not reach, and what the correction does to a
// station's numbers.
#include "antenna/antenna.h"
#include "antenna/evaluate.h"
#include "antenna/ground_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace ground_system_tests {

namespace {

antenna::ground_system ground(int radials, double length_wl)
{
    antenna::ground_system g;
    g.radials = radials;
    g.length = {length_wl, antenna::height_unit::wl};
    return g;
}

// A length in wavelengths is the same at every frequency: the cases judge it at 1 MHz.
constexpr double any_freq = 1.0;

struct CorrectionCase {
    int radials;
    double length_wl;
    double correction; // the decimal the staff publish, as its nearest double
};

void PrintTo(const CorrectionCase& c, std::ostream* os)
{
    *os << c.radials << " radials of " << c.length_wl << " wl";
}

// "120_radials_of_0_2401_wl": the case's ground system, in the characters a test's name may hold.
std::string case_name(const CorrectionCase& c)
{
    std::ostringstream name;
    name << c.radials << "_radials_of_" << c.length_wl << "_wl";
    std::string text = name.str();
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

class GroundCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(GroundCorrection, IsTheStaffsTableRow)
{
    const CorrectionCase& c = GetParam();
    const antenna::ground_system g = ground(c.radials, c.length_wl);
    EXPECT_EQ(antenna::fault_at(g, any_freq), antenna::ground_fault::none);
    EXPECT_EQ(antenna::ground_correction_at(g, any_freq), c.correction);
}

// Each row covers its first value up to the next row's first value.
INSTANTIATE_TEST_SUITE_P(
    StaffTable, GroundCorrection,
    ::testing::Values(CorrectionCase{120, 0.25, 0.0}, CorrectionCase{120, 0.2401, 0.0},
                      CorrectionCase{120, 0.24005, -3.2}, CorrectionCase{120, 0.2301, -3.2},
                      CorrectionCase{120, 0.2300, -6.4}, CorrectionCase{120, 0.2201, -6.4},
                      CorrectionCase{120, 0.2200, -9.7}, CorrectionCase{120, 0.2101, -9.7},
                      CorrectionCase{120, 0.2100, -12.9}, CorrectionCase{120, 0.2001, -12.9},
                      CorrectionCase{120, 0.2000, -16.1}, CorrectionCase{120, 0.1901, -16.1},
                      CorrectionCase{120, 0.1900, -19.3}, CorrectionCase{120, 0.1801, -19.3},
                      CorrectionCase{120, 0.1800, -22.5}, CorrectionCase{120, 0.1701, -22.5},
                      CorrectionCase{120, 0.1700, -25.7}, CorrectionCase{120, 0.1601, -25.7},
                      CorrectionCase{120, 0.1600, -29.0}, CorrectionCase{120, 0.1501, -29.0},
                      // The radial count: at least 90 but fewer than 120 take off 9.7 more.
                      CorrectionCase{400, 0.25, 0.0}, CorrectionCase{119, 0.25, -9.7},
                      CorrectionCase{90, 0.25, -9.7}, CorrectionCase{119, 0.2301, -12.9},
                      // The staff's example: 90 radials averaging 0.192 wl.
                      CorrectionCase{90, 0.192, -25.8}, CorrectionCase{90, 0.1501, -38.7}),
    [](const auto& param_info) { return case_name(param_info.param); });

// The first value of every band of the staff's table, with the band's correction for 120 radials.
struct band_start {
    double from_wl;
    double correction;
};
constexpr band_start band_starts[] = {
    {0.2401, 0.0},   {0.2301, -3.2},  {0.2201, -6.4},  {0.2101, -9.7},  {0.2001, -12.9},
    {0.1901, -16.1}, {0.1801, -19.3}, {0.1701, -22.5}, {0.1601, -25.7}, {0.1501, -29.0},
};

// A band's first value as a user types it in another unit: the decimal of its length in that
// unit, to ten digits, read back (64.836 degrees, 53.97597 m at 1 MHz).
double typed(double wl, antenna::height_unit unit, double freq)
{
    double value = wl * antenna::degrees_per_wavelength;
    if (unit == antenna::height_unit::m || unit == antenna::height_unit::ft)
        value = antenna::wl_to_m(wl, freq) /
                (unit == antenna::height_unit::ft ? antenna::metres_per_foot : 1.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return std::strtod(text, nullptr);
}

// Degrees, metres and feet reach the table through wavelengths, a few units in the last place off
// the band's first value; they belong to the band the same length in wavelengths does, the
// shortest length included.
TEST(GroundCorrection, ABandsFirstValueInAnyUnitIsInThatBand)
{
    using unit = antenna::height_unit;
    for (const band_start& band : band_starts)
        for (unit u : {unit::deg, unit::m, unit::ft})
            for (double freq : {0.54, 1.0, 1.3, 1.7}) {
                const double length = typed(band.from_wl, u, freq);
                antenna::ground_system g;
                g.length = {length, u};
                const char* name = u == unit::deg ? "deg" : u == unit::m ? "m" : "ft";
                EXPECT_EQ(antenna::fault_at(g, freq), antenna::ground_fault::none)
                    << length << ' ' << name << " at " << freq << " MHz";
                EXPECT_EQ(antenna::ground_correction_at(g, freq), band.correction)
                    << length << ' ' << name << " at " << freq << " MHz";
            }
}

// A length in metres is a different number of wavelengths at each frequency (299.7 m / f MHz):
// 52 m is 0.2082 wl at 1.2 MHz and 0.2776 wl at 1.6 MHz; 30 m is 0.1001 wl at 1 MHz, short of
// the table, and 0.1702 wl at 1.7 MHz. Degrees are the same at every frequency.
TEST(GroundCorrection, ALengthInMetresIsJudgedAtEachFrequency)
{
    using unit = antenna::height_unit;
    antenna::ground_system g;
    g.length = {52.0, unit::m};
    EXPECT_EQ(antenna::ground_correction_at(g, 1.2), -12.9);
    EXPECT_EQ(antenna::ground_correction_at(g, 1.6), 0.0);
    g.length = {30.0, unit::m};
    EXPECT_EQ(antenna::fault_at(g, 1.0), antenna::ground_fault::radials_too_short);
    EXPECT_EQ(antenna::ground_correction_at(g, 1.0), 0.0);
    EXPECT_EQ(antenna::fault_at(g, 1.7), antenna::ground_fault::none);
    EXPECT_EQ(antenna::ground_correction_at(g, 1.7), -22.5);
    EXPECT_FALSE(g.length.electrical());
    g.length = {72.0, unit::deg}; // 0.2 wl
    EXPECT_TRUE(g.length.electrical());
    EXPECT_EQ(antenna::ground_correction_at(g, 0.54), -16.1);
    EXPECT_EQ(antenna::ground_correction_at(g, 1.7), -16.1);
}

TEST(GroundFault, TheTableEndsAtNinetyRadialsAndAtShortRadials)
{
    EXPECT_EQ(antenna::fault_at(ground(89, 0.25), any_freq), antenna::ground_fault::too_few_radials);
    EXPECT_EQ(antenna::fault_at(ground(0, 0.25), any_freq), antenna::ground_fault::too_few_radials);
    EXPECT_EQ(antenna::fault_at(ground(120, 0.15009), any_freq),
              antenna::ground_fault::radials_too_short);
    EXPECT_EQ(antenna::fault_at(ground(120, -0.2), any_freq), antenna::ground_fault::radials_too_short);
    antenna::ground_system sea = ground(10, 0.01);
    sea.over_sea = true;
    EXPECT_EQ(antenna::fault_at(sea, any_freq), antenna::ground_fault::none);
    EXPECT_EQ(antenna::ground_correction_at(sea, any_freq), 0.0);
}

// The corrected field is what the power scaling, the verdicts and the field heights use; the
// chart's own reading stays beside it.
TEST(GroundCorrection, TheCorrectedFieldIsTheStationsField)
{
    const antenna::evaluation ideal = antenna::evaluate(1.0, 0.25, 4.0, antenna::rule::since_2016);
    const antenna::evaluation short_radials =
        antenna::evaluate(1.0, 0.25, 4.0, antenna::rule::since_2016, -25.8);
    EXPECT_EQ(short_radials.figure8_1kw_1km, ideal.figure8_1kw_1km);
    EXPECT_EQ(short_radials.ground_correction, -25.8);
    EXPECT_EQ(short_radials.field_1kw_1km, 305.7 - 25.8);
    EXPECT_EQ(short_radials.field_1km, 2.0 * short_radials.field_1kw_1km);
    // 279.9 mV/m still meets class A's 275; 0.03 more off (-29.0 + -9.7) does not.
    EXPECT_TRUE(short_radials.classes[antenna::class_a].field_ok);
    EXPECT_FALSE(antenna::evaluate(1.0, 0.25, 1.0, antenna::rule::since_2016, -38.7)
                     .classes[antenna::class_a]
                     .field_ok);
    // The least height that meets the field grows with the correction, but for class C, whose
    // 180 mV/m even the chart's first point meets (217.0 - 25.8).
    for (int c : {antenna::class_a, antenna::class_bd})
        EXPECT_GT(*short_radials.classes[c].field_height_m, *ideal.classes[c].field_height_m) << c;
    EXPECT_EQ(short_radials.classes[antenna::class_c].field_height_m, antenna::wl_to_m(0.05, 1.0));
    const std::optional<double> wl = antenna::least_height_reaching(275.0, -25.8);
    ASSERT_TRUE(wl.has_value());
    EXPECT_EQ(short_radials.classes[antenna::class_a].field_height_m, antenna::wl_to_m(*wl, 1.0));
}

} // namespace

} // namespace ground_system_tests
