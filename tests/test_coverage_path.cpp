// A mixed path's text: what it reads to, that its written form reads back to the same path, and
// the errors of a malformed one, each naming the piece at fault.
#include "coverage/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace coverage_path_tests {

namespace {

using coverage::parse_path;
using coverage::path;
using coverage::path_text;
using coverage::segment;

// The length of a path's last ground, which has no end. Infinity equals itself, so whole paths and
// boundaries can be compared with plain equality.
constexpr double runs_on = std::numeric_limits<double>::infinity();

// One readable path text, the segments it must give and the short form it must be written back in.
// Each segment's braces hold conductivity in mS/m, relative permittivity and length in km, in that
// order.
struct good_text {
    const char* name;
    const char* text;
    std::vector<segment> segments;
    const char* written;
};

// A ground given without a permittivity reads as 15, and one of exactly 5000 mS/m and 80 is
// written as sea, so 5000 alone stays a number. Lengths are held in km whatever unit was typed: 20
// mi is 20 * 1.609344 = 32.18688, and 500 m is 0.5. The names become test names, so they must be
// unique and use only letters, digits and underscores.
const good_text good_texts[] = {
    {"rule_example", "10:20,5:30,15", {{10, 15, 20}, {5, 15, 30}, {15, 15, runs_on}}, "10:20,5:30,15"},
    {"blanks_around_every_part",
     " 10 : 20 , 5:30 ,15 ",
     {{10, 15, 20}, {5, 15, 30}, {15, 15, runs_on}},
     "10:20,5:30,15"},
    {"sea_in_any_case", "2:3.5,SEA", {{2, 15, 3.5}, {5000, 80, runs_on}}, "2:3.5,sea"},
    {"sea_constants_written_as_sea", "5000/80", {{5000, 80, runs_on}}, "sea"},
    {"sea_conductivity_on_land_permittivity", "5000", {{5000, 15, runs_on}}, "5000"},
    {"permittivity_given", "10/30:2,4/4", {{10, 30, 2}, {4, 4, runs_on}}, "10/30:2,4/4"},
    {"land_permittivity_not_written", "2/15:3,4", {{2, 15, 3}, {4, 15, runs_on}}, "2:3,4"},
    {"miles", "10:20mi,5", {{10, 15, 32.18688}, {5, 15, runs_on}}, "10:32.18688,5"},
    {"metres_with_a_blank", "10:500 m,5", {{10, 15, 0.5}, {5, 15, runs_on}}, "10:0.5,5"},
    {"kilometres_in_capitals", "10:20KM,5", {{10, 15, 20}, {5, 15, runs_on}}, "10:20,5"},
    {"exponent", "2:1e1,4", {{2, 15, 10}, {4, 15, runs_on}}, "2:10,4"},
    {"the_models_ends", "0.1:4999.9,5000", {{0.1, 15, 4999.9}, {5000, 15, runs_on}}, "0.1:4999.9,5000"},
};

// GoogleTest finds this by argument lookup and shows the path's text for a failing case instead of
// the struct's raw bytes.
void PrintTo(const good_text& c, std::ostream* os) { *os << c.text; }

class PathText : public testing::TestWithParam<good_text> {};

TEST_P(PathText, ReadsToItsSegmentsAndIsWrittenInShortForm)
{
    const good_text& c = GetParam();
    const auto parsed = parse_path(c.text);
    // Stops here on failure, since the path is dereferenced below. The error's message is
    // evaluated only when the assertion fails, so a good parse never touches the empty error.
    ASSERT_TRUE(parsed.path.has_value()) << parsed.error->message();
    EXPECT_FALSE(parsed.error.has_value());
    const path& p = *parsed.path;
    // Must end the test on a mismatch, because the loop indexes both lists by the expected count.
    ASSERT_EQ(p.segments.size(), c.segments.size());
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
        EXPECT_EQ(p.segments[i].conductivity_ms_m, c.segments[i].conductivity_ms_m) << i;
        EXPECT_EQ(p.segments[i].permittivity, c.segments[i].permittivity) << i;
        // Lengths may have been through a unit conversion, so a few units in the last place are
        // allowed. Conductivity and permittivity have no units to convert and must match exactly.
        EXPECT_DOUBLE_EQ(p.segments[i].length_km, c.segments[i].length_km) << i;
    }
    EXPECT_EQ(path_text(p), c.written);
    // Compares the optional itself with the path, so a written form that fails to parse counts as
    // unequal instead of being dereferenced.
    EXPECT_EQ(parse_path(path_text(p)).path, p);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathText, testing::ValuesIn(good_texts),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Lengths with every digit a double holds come back as the same doubles.
TEST(PathText, WrittenFormReadsBackToTheSameDoubles)
{
    // Values with no short decimal form, yet all within the model's limits: 0.1 + 0.2 is
    // 0.30000000000000004, and writing it as 0.3 would read back as a different double. The first
    // length, a third of a km, clears the 0.1 km minimum.
    const path p{
        {{0.1 + 0.2, 15, 1.0 / 3.0}, {2.0 / 7.0, 79.99999999999999, 0.1 + 0.7}, {4999.999, 1, runs_on}}};
    // Shows the path keeps the rules before it is written, so a refusal below can only come from
    // the text.
    ASSERT_FALSE(coverage::check_path(p).has_value());
    const auto back = parse_path(path_text(p));
    ASSERT_TRUE(back.path.has_value()) << path_text(p);
    // Exact equality, with no tolerance for the last digit.
    EXPECT_EQ(*back.path, p) << path_text(p);
}

TEST(PathText, BoundariesAddTheLengths)
{
    const path p = *parse_path("10:20,5:30,15").path;
    // Boundary i is the distance from the station to the end of segment i: 20, then 20 + 30 = 50,
    // then infinity for the ground that runs on.
    EXPECT_EQ(p.boundary_km(0), 20.0);
    EXPECT_EQ(p.boundary_km(1), 50.0);
    EXPECT_EQ(p.boundary_km(2), runs_on);
}

// One malformed text with the error it must give. The piece is compared whole and the reason only
// by a fragment.
struct bad_text {
    const char* name;
    const char* text;
    const char* piece;  // the piece the error names
    const char* reason; // a part of its reason
};

// A misplaced comma belongs to no single ground, so the piece is then the whole text; otherwise it
// is the ground alone, its inner blanks kept. The reach is exclusive: 2999 + 2001 = 5000 km is
// refused, while 4999.9 km is accepted among the good texts. 50m is 0.05 km, short of the nearest
// 0.1 km, and 1e999 overflows a double.
const bad_text bad_texts[] = {
    {"trailing_comma", "10:20,5:30,15,", "10:20,5:30,15,", "trailing comma"},
    {"leading_comma", ",10:20,5", ",10:20,5", "leading comma"},
    {"empty_between_commas", "10:3,,5", "10:3,,5", "empty ground"},
    {"empty_text", "  ", "  ", "at least one ground"},
    {"zero_length", "10:0,5", "10:0", "more than 0"},
    {"negative_length", "10:20,5:-30,15", "5:-30", "more than 0"},
    {"last_with_a_length", "10:3,5:4", "5:4", "last ground runs on"},
    {"lone_ground_with_a_length", "10:3", "10:3", "last ground runs on"},
    {"ground_before_the_last_without_length", "10,5", "10", "needs its length"},
    {"conductivity_above_the_domain", "9000:2,5", "9000:2", "9000 mS/m is outside 0.1 to 5000 mS/m"},
    {"conductivity_below_the_domain", "10:2,0.05", "0.05", "0.05 mS/m is outside 0.1 to 5000 mS/m"},
    {"permittivity_outside_the_domain", "10/0.5:3,5", "10/0.5:3",
     "permittivity of 0.5 is outside 1 to 80"},
    {"not_a_conductivity", "x:3,5", "x:3", "'x' is not a conductivity"},
    {"no_conductivity", ":3,5", ":3", "needs its conductivity"},
    {"not_a_permittivity", "10/y:3,5", "10/y:3", "'y' is not a relative permittivity"},
    {"sea_with_a_permittivity", "sea/80:3,5", "sea/80:3", "write sea alone"},
    {"not_a_length", "10:abc,5", "10:abc", "'abc' is not a length"},
    {"unknown_unit", "10:3 ft,5", "10:3 ft", "unknown unit 'ft' (km, mi or m)"},
    {"infinite_length", "10:1e999,5", "10:1e999", "not a length"},
    {"first_ground_inside_the_nearest_distance", "10:50m,5", "10:50m", "must reach 0.1 km"},
    {"ground_ending_at_the_reach", "10:5000,5", "10:5000", "past the model's reach of 5000 km"},
    {"later_ground_ending_past_the_reach", "10:2999,5:2001,4", "5:2001", "ends 5000 km out"},
};

void PrintTo(const bad_text& c, std::ostream* os) { *os << c.text; }

class MalformedPath : public testing::TestWithParam<bad_text> {};

TEST_P(MalformedPath, IsRefusedNamingThePieceAtFault)
{
    const bad_text& c = GetParam();
    const auto parsed = parse_path(c.text);
    // A refused text gives an error and no path, the reverse of a good one.
    EXPECT_FALSE(parsed.path.has_value());
    ASSERT_TRUE(parsed.error.has_value());
    EXPECT_EQ(parsed.error->piece, c.piece);
    EXPECT_NE(parsed.error->reason.find(c.reason), std::string::npos) << parsed.error->reason;
    // The message is built from the other two fields, the piece in quotes, a colon, then the
    // reason.
    EXPECT_EQ(parsed.error->message(), "'" + std::string(c.piece) + "': " + parsed.error->reason);
}

INSTANTIATE_TEST_SUITE_P(Paths, MalformedPath, testing::ValuesIn(bad_texts),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A path made otherwise than from text (a table's bare conductivity, say) is held to the same
// rules, the error naming the segment in the path's own text.
TEST(PathRules, BuiltPathsAreCheckedAlike)
{
    EXPECT_FALSE(coverage::check_path(coverage::uniform_path(5, 15)).has_value());
    const auto empty = coverage::check_path(path{});
    ASSERT_TRUE(empty.has_value());
    EXPECT_NE(empty->reason.find("at least one ground"), std::string::npos);
    // The last length is a finite 30 km where it must be infinite. The piece is 5 and not 5:30,
    // because the written form leaves the last ground's length out.
    const auto no_end = coverage::check_path(path{{{10, 15, 20}, {5, 15, 30}}});
    ASSERT_TRUE(no_end.has_value());
    EXPECT_EQ(no_end->piece, "5");
    EXPECT_NE(no_end->reason.find("runs on"), std::string::npos);
    // 0.01 mS/m lies below the 0.1 minimum. The fault is in the second segment, so naming the
    // first would fail the check on the piece.
    const auto poor = coverage::check_path(path{{{10, 15, 20}, {0.01, 15, runs_on}}});
    ASSERT_TRUE(poor.has_value());
    EXPECT_EQ(poor->piece, "0.01");
}

} // namespace

} // namespace coverage_path_tests
