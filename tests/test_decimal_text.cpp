// The decimal reader: what counts as a number at the start of an entry, where it ends, what is
// not a number (and so reads as 0), and the values past a double's range.
#include "text/decimal_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace decimal_text_tests {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct DecimalCase {
    const char* text;
    double value;
};

void PrintTo(const DecimalCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DecimalValue : public ::testing::TestWithParam<DecimalCase> {};

// A readable, unique test name: the case's index and its text with letters and digits kept.
std::string case_name(const ::testing::TestParamInfo<DecimalCase>& info)
{
    std::string name = std::to_string(info.index) + "_";
    for (const char* p = info.param.text; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Exact comparison: the reader must round as the compiler rounds the same literal, so that 0.54
// and 1.70 typed in meet the range ends exactly. Sign of zero included.
TEST_P(DecimalValue, ReadsTheDecimalPrefix)
{
    double got = text::decimal_value(GetParam().text);
    EXPECT_FALSE(std::isnan(got));
    EXPECT_EQ(got, GetParam().value);
    EXPECT_EQ(std::signbit(got), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DecimalValue,
    ::testing::Values(DecimalCase{"1.5", 1.5}, DecimalCase{"0.54", 0.54}, DecimalCase{"1.70", 1.70},
                      DecimalCase{"0.01", 0.01}, DecimalCase{"50", 50.0}, DecimalCase{"-90", -90.0},
                      DecimalCase{"+1.2", 1.2}, DecimalCase{"-.5", -0.5}, DecimalCase{"5.", 5.0},
                      DecimalCase{"007", 7.0}, DecimalCase{"1e-2", 0.01}, DecimalCase{"2E+2", 200.0},
                      DecimalCase{"1.5e3", 1500.0}, DecimalCase{"-0", -0.0},
                      DecimalCase{"1.5       ", 1.5}), // an entry field pads with blanks
    case_name);

INSTANTIATE_TEST_SUITE_P(EndsAtTheFirstCharacterThatCannotContinue, DecimalValue,
                         ::testing::Values(DecimalCase{"1.2 MHz", 1.2}, DecimalCase{"1,5", 1.0},
                                           DecimalCase{"1e", 1.0}, DecimalCase{"1e+", 1.0},
                                           DecimalCase{"1e-x", 1.0}, DecimalCase{"1.2.3", 1.2},
                                           DecimalCase{"1e5e5", 1e5}, DecimalCase{"12kW", 12.0},
                                           DecimalCase{"3-4", 3.0}, DecimalCase{"0x1", 0.0},
                                           DecimalCase{"1.5ft", 1.5}),
                         case_name);

INSTANTIATE_TEST_SUITE_P(NoNumberReadsAsZero, DecimalValue,
                         ::testing::Values(DecimalCase{"", 0.0}, DecimalCase{" 1", 0.0},
                                           DecimalCase{"inf", 0.0}, DecimalCase{"-inf", 0.0},
                                           DecimalCase{"infinity", 0.0}, DecimalCase{"nan", 0.0},
                                           DecimalCase{"NAN(1)", 0.0}, DecimalCase{".", 0.0},
                                           DecimalCase{"-", 0.0}, DecimalCase{"+-1", 0.0},
                                           DecimalCase{"-+1", 0.0}, DecimalCase{"e5", 0.0},
                                           DecimalCase{".e1", 0.0}, DecimalCase{"MHz", 0.0},
                                           DecimalCase{",5", 0.0}, DecimalCase{"\t1", 0.0}),
                         case_name);

// Past the range of a double: too large reads as an infinity (which no range check lets
// through), too small as a zero of the number's sign, also where the digits and the exponent
// point different ways.
INSTANTIATE_TEST_SUITE_P(OutOfRange, DecimalValue,
                         ::testing::Values(DecimalCase{"1e999", inf}, DecimalCase{"-1e999", -inf},
                                           DecimalCase{"1e-999", 0.0}, DecimalCase{"-1e-999", -0.0},
                                           DecimalCase{"1e99999999999999999999", inf},
                                           DecimalCase{"1e-99999999999999999999", 0.0},
                                           DecimalCase{"0.0000000001e320", inf},
                                           DecimalCase{"1000000e-330", 0.0}, DecimalCase{"0e999", 0.0},
                                           DecimalCase{"1e308", 1e308}),
                         case_name);

// Whether a value is too large or too small follows from where its first significant digit
// stands, not from the exponent's sign alone.
TEST(DecimalValueRange, DigitsCanOutweighTheExponent)
{
    std::string tiny = "0." + std::string(400, '0') + "1e50";  // 1e-351
    std::string huge = "1" + std::string(400, '0') + "e-50";   // 1e350
    std::string fits = "0." + std::string(400, '0') + "1e400"; // 0.1
    EXPECT_EQ(text::decimal_value(tiny.c_str()), 0.0);
    EXPECT_EQ(text::decimal_value(huge.c_str()), inf);
    EXPECT_EQ(text::decimal_value(("-" + huge).c_str()), -inf);
    EXPECT_DOUBLE_EQ(text::decimal_value(fits.c_str()), 0.1);
}

} // namespace

} // namespace decimal_text_tests
