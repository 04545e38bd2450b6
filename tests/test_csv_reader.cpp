// The CSV reader's bound on a record: input that never ends a record (no line end, NUL bytes as
// /dev/zero gives, a quote never closed, an endless comment) stops the reading just past the
// bound, naming the line the record began on, where it used to grow without limit; a record of
// the bound itself is read whole, and the records before the long one are read as ever.
#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace csv_reader_tests {

namespace {

constexpr std::size_t bound = cli::csv_reader::max_record_bytes;

struct LongRecordCase {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> records_before; // read before the reading stops
    long line;                                            // the line the long record began on
};

void PrintTo(const LongRecordCase& c, std::ostream* os) { *os << c.name; }

// What the reader gives of text: the records it read, and whether and where it stopped.
struct reading {
    std::vector<std::vector<std::string>> records;
    bool too_long;
    long line;
};

reading read_all(const std::string& text)
{
    std::string buffer = text;
    std::FILE* in = fmemopen(buffer.data(), buffer.size(), "r");
    EXPECT_NE(in, nullptr);
    cli::csv_reader reader(in);
    reading out{{}, false, 0};
    std::vector<std::string> record;
    // Far more reads than the text has records: a reader that did not stop would show here.
    for (int k = 0; k < 10 && reader.next(record); ++k)
        out.records.push_back(record);
    out.too_long = reader.too_long();
    out.line = reader.line();
    std::fclose(in);
    return out;
}

class LongRecord : public ::testing::TestWithParam<LongRecordCase> {};

TEST_P(LongRecord, StopsTheReadingAtItsLine)
{
    const LongRecordCase& c = GetParam();
    const reading r = read_all(c.text);
    EXPECT_EQ(r.records, c.records_before);
    EXPECT_TRUE(r.too_long);
    EXPECT_EQ(r.line, c.line);
}

const std::string header = "distance,field\n";

INSTANTIATE_TEST_SUITE_P(
    Bounded, LongRecord,
    ::testing::Values(
        LongRecordCase{
            "no_line_end", header + "1," + std::string(bound, '9'), {{"distance", "field"}}, 2},
        LongRecordCase{"nul_bytes_from_the_start", std::string(bound + 1, '\0'), {}, 1},
        LongRecordCase{"a_quote_not_closed",
                       header + "1,300\n\"open,2\n" + std::string(bound / 2, '\n') +
                           std::string(bound, 'x'),
                       {{"distance", "field"}, {"1", "300"}},
                       3},
        LongRecordCase{
            "an_endless_comment", header + "#" + std::string(bound, '-'), {{"distance", "field"}}, 2},
        LongRecordCase{
            "an_endless_blank_line", header + std::string(bound + 1, ' '), {{"distance", "field"}}, 2}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The bound counts the record's line end: a record of the bound with its CRLF is read whole, and
// the next one after it.
TEST(LongRecord, ARecordOfTheBoundIsReadWhole)
{
    const std::string longest(bound - 2, 'a');
    const reading r = read_all(longest + "\r\nb\n");
    EXPECT_FALSE(r.too_long);
    EXPECT_EQ(r.records, (std::vector<std::vector<std::string>>{{longest}, {"b"}}));
    EXPECT_TRUE(read_all(longest + "a\r\nb\n").too_long);
}

} // namespace

} // namespace csv_reader_tests
