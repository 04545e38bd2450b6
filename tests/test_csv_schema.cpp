// The reader of CSV files by their schemas: a header's columns found by name in any case and
// order (a doubled or a missing one refused with the file's own messages), cells trimmed and read
// by their column's quantity, a NUL in a value's cell and a cell beyond the header refused by the
// line, a header that may be left out; and a file named inside a file, found beside it and never
// standard input, whose stream a second reader would take records from.
#include "cli/csv_schema.h"
#include "cli/file_schemas.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"

#include "support/cli_run.h"
#include "support/temp_file.h"
#include "text/shortest_number.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace csv_schema_tests {

namespace {

using cli::file_schema;

// A schema of the test's own: two required columns, one of a quantity and one of text, and an
// optional one.
const file_schema& test_schema()
{
    static const file_schema schema{"--test",
                                    "a and b",
                                    "column in the header (it needs a and b)",
                                    cli::nul_naming::column_and_text,
                                    {{"a", true, units::quantity::freq, ""},
                                     {"b", true, std::nullopt, "a label"},
                                     {"c", false, units::quantity::distance, ""}}};
    return schema;
}

// What the reader gives of a file, as one text: the usage error that stops it before any record
// ("usage: MESSAGE", the file's name written F), or a line per record ("LINE: NAME=TEXT ..." with
// each column's text and the value of a's quantity, or "LINE: error: MESSAGE").
std::string reading_of(const file_schema& schema, const std::string& text)
{
    const temp_file file(text);
    auto named_f = [&](std::string message) {
        for (std::size_t at; (at = message.find(file.path())) != std::string::npos;)
            message.replace(at, file.path().size(), "F");
        return message;
    };
    std::string out;
    try {
        cli::schema_reader reader(schema, file.path());
        while (reader.next()) {
            out += std::to_string(reader.line()) + ":";
            try {
                reader.check_record();
                for (const cli::file_column& c : schema.columns) {
                    out += std::string(" ") + c.name + "=" + cli::printable(reader.text(c.name));
                    if (c.q && !reader.text(c.name).empty())
                        out += "(" + text::shortest(reader.value(c.name, "one a line")->first()) + ")";
                }
            } catch (const cli::value_error& e) {
                out += " error: " + cli::printable(e.message);
            }
            out += "\n";
        }
        out += named_f(reader.stop_message());
    } catch (const cli::usage_error& e) {
        return "usage: " + named_f(e.what());
    }
    return out;
}

struct ReadingCase {
    const char* name;
    const file_schema& (*schema)();
    std::string text;
    std::string reading;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class SchemaReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(SchemaReading, GivesTheCellsOrTheFilesOwnMessage)
{
    EXPECT_EQ(reading_of(GetParam().schema(), GetParam().text), GetParam().reading);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, SchemaReading, ::testing::Values(
    ReadingCase{"header_in_any_case_order_and_blanks", test_schema,
                " B ,A,c\n x , 990kHz ,\n",
                "2: a=990kHz(0.99) b=x c=\n"},
    ReadingCase{"comments_and_blank_lines_before_the_header", test_schema,
                "# a note\n\na,b\n1.0,x\n",
                "4: a=1.0(1) b=x c=\n"},
    ReadingCase{"a_short_record_leaves_its_cells_empty", test_schema,
                "a,b,c\n1.0\n",
                "2: a=1.0(1) b= c=\n"},
    ReadingCase{"a_column_named_twice_in_another_case", test_schema,
                "a,b,A\n",
                "usage: F:1: two 'a' columns in the header"},
    ReadingCase{"a_required_column_missing", test_schema,
                "a,c\n1,2\n",
                "usage: F:1: no 'b' column in the header (it needs a and b)"},
    ReadingCase{"no_header_line", test_schema,
                "# only a comment\n",
                "usage: F: no header line (it needs the columns a and b)"},
    ReadingCase{"a_cell_beyond_the_header", test_schema,
                "a,b\n1,x,2\n1,y\n",
                "2: error: 3 cells, but the header names 2 columns\n3: a=1(1) b=y c=\n"},
    ReadingCase{"a_nul_in_a_value_but_not_in_a_label", test_schema,
                std::string("a,b\n1\0,x\n1,y\0\n", 14),
                "2: a=1\\x00 error: a '1\\x00': a NUL byte in the cell\n3: a=1(1) b=y\\x00 c=\n"},
    ReadingCase{"a_value_out_of_its_quantitys_range_or_a_range", test_schema,
                "a,b\n5,x\n0.6:0.7:0.1,y\n",
                "2: a=5 error: a '5': 5 MHz is outside 0.54 to 1.70 MHz\n"
                "3: a=0.6:0.7:0.1 error: a '0.6:0.7:0.1': one a line\n"},
    ReadingCase{"the_survey_names_a_nul_by_its_column", cli::survey_schema,
                std::string("distance,field\n1\0,5\n", 20),
                "2: distance=1\\x00 error: distance: a NUL byte in the cell\n"},
    ReadingCase{"the_study_says_what_it_needs", cli::study_schema,
                "station,freq,class,power\n",
                "usage: F:1: no 'site' column (a study needs station, site, freq, class, power, height "
                "or field_1km, and conductivity or path)"},
    ReadingCase{"a_paths_file_without_its_header", cli::paths_schema,
                "0,10:20,5\n90,\"10:20,5\"\n",
                "1: azimuth=0(0) path=10:20,5\n2: azimuth=90(90) path=10:20,5\n"},
    ReadingCase{"a_paths_file_with_its_header", cli::paths_schema,
                "Azimuth,Path\n0, 10:20 , 5\n",
                "2: azimuth=0(0) path=10:20,5\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

// The study's file names its stations' array files: beside itself, whatever directory the run
// started in, unless the name is absolute; "-" is refused, where it read the array from standard
// input (and with --study - took the study's next record for the array's).
TEST(NamedFile, StandsBesideTheFileThatNamesItAndIsNeverStandardInput)
{
    EXPECT_EQ(cli::named_file_path("/data/study.csv", "towers.csv", "array"), "/data/towers.csv");
    EXPECT_EQ(cli::named_file_path("sites/study.csv", "a/towers.csv", "array"), "sites/a/towers.csv");
    EXPECT_EQ(cli::named_file_path("sites/study.csv", "/abs/towers.csv", "array"), "/abs/towers.csv");
    EXPECT_EQ(cli::named_file_path("study.csv", "towers.csv", "array"), "towers.csv");
    EXPECT_EQ(cli::named_file_path("-", "towers.csv", "array"), "towers.csv");
    for (const char* naming : {"-", "study.csv", "sites/study.csv"}) {
        try {
            cli::named_file_path(naming, "-", "array");
            ADD_FAILURE() << naming << ": '-' taken";
        } catch (const cli::value_error& e) {
            EXPECT_EQ(
                e.message,
                "array '-': a file named in a file is read by its name, never from standard input");
        }
    }
}

// A name that is this process's standard input, a pipe, is refused as '-' is; a regular file
// redirected to standard input is read by its name, which takes nothing from another reader.
TEST(NamedFile, TheProcesssStandardInputStreamIsRefusedByAnyName)
{
    const int kept = dup(0);
    ASSERT_GE(kept, 0);
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    ASSERT_EQ(dup2(pipe_ends[0], 0), 0);
    for (const char* name : {"/dev/stdin", "/proc/self/fd/0"}) {
        try {
            cli::named_file_path("/data/study.csv", name, "array");
            ADD_FAILURE() << name << " taken while standard input is a pipe";
        } catch (const cli::value_error& e) {
            EXPECT_NE(e.message.find("this is standard input"), std::string::npos) << e.message;
        }
    }
    const temp_file regular("field_ratio,phase,spacing,orientation,height\n");
    std::FILE* redirected = std::fopen(regular.path().c_str(), "rb");
    ASSERT_NE(redirected, nullptr);
    ASSERT_EQ(dup2(fileno(redirected), 0), 0);
    EXPECT_EQ(cli::named_file_path("/data/study.csv", regular.path(), "array"), regular.path());
    std::fclose(redirected);
    dup2(kept, 0);
    close(kept);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
}

// Each schema names each column once, and says in its messages every column it requires.
TEST(FileSchemas, NameEachColumnOnceAndTheirMessagesTheRequiredOnes)
{
    for (const file_schema* s : cli::file_schemas()) {
        for (std::size_t i = 0; i < s->columns.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_STRNE(s->columns[i].name, s->columns[j].name) << s->option;
            if (s->columns[i].required) {
                EXPECT_NE(std::string(s->needs).find(s->columns[i].name), std::string::npos)
                    << s->option << " " << s->columns[i].name;
                EXPECT_NE(std::string(s->missing).find(s->columns[i].name), std::string::npos)
                    << s->option << " " << s->columns[i].name;
            }
            EXPECT_TRUE(s->columns[i].q || *s->columns[i].reads)
                << s->option << " " << s->columns[i].name << ": neither a quantity nor a reader";
        }
    }
}

// What a file without a header is told it needs names columns of its own schema and nothing else,
// so that a column renamed or dropped from the schema cannot stay in the message.
TEST(FileSchemas, WhatTheyNeedNamesOnlyTheirOwnColumns)
{
    for (const file_schema* s : cli::file_schemas()) {
        std::string needs = s->needs;
        for (char& c : needs)
            if (c == ',')
                c = ' ';
        std::istringstream words(needs);
        for (std::string w; words >> w;) {
            if (w == "and" || w == "or")
                continue;
            bool found = false;
            for (const cli::file_column& c : s->columns)
                found = found || w == c.name;
            EXPECT_TRUE(found) << s->option << ": '" << w << "' is no column of the file";
        }
    }
}

// Whether text has name as a word of its own (not inside a longer name: height in height_m).
bool names_word(const std::string& text, const std::string& name)
{
    auto part_of_a_name = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const bool starts = at == 0 || !part_of_a_name(text[at - 1]);
        const bool ends = at + name.size() == text.size() || !part_of_a_name(text[at + name.size()]);
        if (starts && ends)
            return true;
    }
    return false;
}

// The text from the line that begins with start to the line before the first after it that
// begins with one of ends.
std::string lines_from(const std::string& text, const std::string& start,
                       std::initializer_list<const char*> ends)
{
    std::istringstream in(text);
    std::string line, out;
    bool within = false;
    while (std::getline(in, line)) {
        if (within)
            for (const char* end : ends)
                if (line.rfind(end, 0) == 0)
                    return out;
        within = within || line.rfind(start, 0) == 0;
        if (within)
            out += line + "\n";
    }
    return out;
}

// The manual page's text with its font changes and escapes taken out (\fB, \-).
std::string manual_page()
{
    std::ifstream in(std::string(VARNOK_SOURCE_DIR) + "/man/varnok.1.in");
    std::stringstream page;
    page << in.rdbuf();
    std::string text = page.str();
    for (const char* escape : {"\\fB", "\\fI", "\\fR", "\\fP", "\\"})
        for (std::size_t at; (at = text.find(escape)) != std::string::npos;)
            text.erase(at, std::string(escape).size());
    return text;
}

// Where the manual page and the help describe each file's columns.
struct file_texts {
    const char* option;
    const char* page_start; // the section or the option's entry
    const char* help_start; // the option's paragraph
    const char* help_also;  // a sentence elsewhere in the help that names more of them, or ""
};

const file_texts texts_of[] = {
    {"--stations", ".SH STATIONS FILE", "      --stations FILE", "A stations file may carry"},
    {"--survey", ".SH SURVEY FILE", "      --survey FILE", ""},
    {"--array", ".SH ARRAY FILE", "      --array FILE", ""},
    {"--paths", ".BR --paths =", "      --paths FILE", ""},
    {"--study", ".SH STUDY FILE", "      --study FILE", ""},
    {"--grounds", ".BR --grounds =", "      --grounds FILE", ""},
};

// The manual page's section on each file and the help's paragraph on its option name every column
// of its schema, so that a column added to a schema is added to both.
TEST(FileSchemas, TheManualPageAndTheHelpNameEveryColumn)
{
    const std::string page = manual_page();
    const std::string help = run_cli({"--help"}).out;
    for (const file_schema* s : cli::file_schemas()) {
        const file_texts* where = nullptr;
        for (const file_texts& t : texts_of)
            if (std::string(t.option) == s->option)
                where = &t;
        ASSERT_NE(where, nullptr) << s->option << ": where do the texts describe it?";
        const bool whole_section = std::string(where->page_start).rfind(".SH", 0) == 0;
        const std::string section = whole_section ? lines_from(page, where->page_start, {".SH"})
                                                  : lines_from(page, where->page_start, {".SH", ".TP"});
        std::string paragraph = lines_from(help, where->help_start, {"  -", "      --", "\n"});
        if (*where->help_also) {
            const std::size_t at = help.find(where->help_also);
            ASSERT_NE(at, std::string::npos) << where->help_also;
            paragraph += help.substr(at, help.find('.', at) - at);
        }
        ASSERT_FALSE(section.empty()) << where->page_start;
        ASSERT_FALSE(paragraph.empty()) << where->help_start;
        for (const cli::file_column& c : s->columns) {
            EXPECT_TRUE(names_word(section, c.name)) << s->option << " " << c.name << " in\n" << section;
            EXPECT_TRUE(names_word(paragraph, c.name)) << s->option << " " << c.name << " in\n"
                                                       << paragraph;
        }
    }
}

} // namespace

} // namespace csv_schema_tests
