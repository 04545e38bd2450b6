// The option table and what is held to it: the completion script offers every option and, after
// each, what its row says; the manual page has an entry for every option and none for an option
// the table lacks; --help has each option's entry once and every placeholder filled. Then the
// refusals the table's checks add: an output that is one of the run's inputs, a mixed path that
// nothing uses, and the study's synopsis that names --path.
#include "cli/option_table.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace option_table_tests {

namespace {

std::string source_file(const char* path)
{
    std::ifstream in(std::string(VARNOK_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> words_of(const std::string& text)
{
    std::istringstream in(text);
    std::set<std::string> words;
    for (std::string w; in >> w;)
        if (w != "|")
            words.insert(w);
    return words;
}

// The text between two quotes after a marker, or nullptr-like empty with found false.
bool quoted_after(const std::string& text, const std::string& marker, std::string& quoted)
{
    const std::size_t at = text.find(marker);
    if (at == std::string::npos)
        return false;
    const std::size_t open = text.find('\'', at);
    quoted = text.substr(open + 1, text.find('\'', open + 1) - open - 1);
    return true;
}

// What the completion script offers after each option of its `case $prev in`: "files",
// "words: W...", "units: U..." or "nothing".
std::map<std::string, std::string> completion_cases(const std::string& script)
{
    std::map<std::string, std::string> offered;
    const std::size_t from = script.find("case $prev in");
    std::istringstream lines(script.substr(from, script.find("esac", from) - from));
    std::string line, patterns, body;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const std::size_t close = line.find(')');
        const std::size_t first = line.find_first_not_of(' ');
        if (patterns.empty() && close != std::string::npos && line[first] == '-') {
            patterns = line.substr(first, close - first);
            body = line.substr(close + 1);
        } else {
            body += "\n" + line;
        }
        if (!patterns.empty() && body.find(";;") != std::string::npos) {
            std::string words, kind = "nothing";
            if (body.find(" -f -- ") != std::string::npos)
                kind = "files";
            else if (quoted_after(body, "-W ", words))
                kind = "words: " + words;
            else if (quoted_after(body, "units=", words))
                kind = "units: " + words;
            for (const std::string& p : words_of(patterns))
                offered[p] = kind;
            patterns.clear();
        }
    }
    return offered;
}

// The names an option is written with.
std::set<std::string> names_of(const cli::option_row& row)
{
    std::set<std::string> names{std::string("--") + row.name};
    if (row.short_name)
        names.insert(std::string("-") + row.short_name);
    return names;
}

TEST(OptionTable, RowsStandInTheOrderOfTheirIds)
{
    for (std::size_t i = 0; i < cli::option_count; ++i)
        EXPECT_EQ(static_cast<std::size_t>(cli::option_rows[i].id), i) << cli::option_rows[i].name;
}

TEST(OptionTable, TheCompletionOffersEveryOptionAndWhatItsRowSays)
{
    const std::string script = source_file("completion/varnok");
    ASSERT_FALSE(script.empty());
    std::string listed;
    ASSERT_TRUE(quoted_after(script.substr(script.rfind("compgen -W")), "compgen -W", listed));
    std::set<std::string> all;
    for (const cli::option_row& row : cli::option_rows)
        for (const std::string& name : names_of(row))
            all.insert(name);
    EXPECT_EQ(words_of(listed), all) << "the option names the script completes";

    const std::map<std::string, std::string> offered = completion_cases(script);
    for (const cli::option_row& row : cli::option_rows) {
        const std::string words = cli::completion_words(row);
        const std::string expected = !row.argument                    ? "no case"
                                     : row.file != cli::file_role::none ? "files"
                                     : words.empty()                    ? "nothing"
                                     : row.completion == std::string("@units") ? "units: " + words
                                                                               : "words: " + words;
        for (const std::string& name : names_of(row)) {
            const auto found = offered.find(name);
            EXPECT_EQ(found == offered.end() ? "no case" : found->second, expected) << name;
        }
    }
    for (const auto& [name, kind] : offered)
        EXPECT_TRUE(name.size() > 2 ? cli::row_named(name.substr(2)) != nullptr : true)
            << name << " is completed but is no option";
}

// The options the manual page's OPTIONS section gives an entry: the heading line after each .TP.
std::set<std::string> manual_option_headings()
{
    const std::string page = source_file("man/varnok.1.in");
    const std::size_t from = page.find(".SH OPTIONS");
    std::istringstream lines(page.substr(from, page.find("\n.SH ", from + 1) - from));
    std::set<std::string> headings;
    std::string previous;
    for (std::string line; std::getline(lines, line); previous = line) {
        if (previous.rfind(".TP", 0) != 0)
            continue;
        std::string plain;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line.compare(i, 2, "\\-") == 0)
                plain += '-', ++i;
            else
                plain += line[i];
        std::istringstream words(plain.substr(plain.find(' ') + 1));
        for (std::string w; words >> w;) {
            w = w.substr(0, w.find('='));
            if (w.rfind("-", 0) == 0)
                headings.insert(w);
        }
    }
    return headings;
}

TEST(OptionTable, TheManualPageHasAnEntryForEachOptionAndNoOther)
{
    const std::set<std::string> headings = manual_option_headings();
    std::set<std::string> all;
    for (const cli::option_row& row : cli::option_rows)
        for (const std::string& name : names_of(row))
            all.insert(name);
    EXPECT_EQ(headings, all);
}

TEST(OptionTable, TheHelpHasEachOptionsEntryOnceAndNoPlaceholderLeft)
{
    const CliRun help = run_cli({"--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(help.out.find('@'), std::string::npos);
    for (const cli::option_row& row : cli::option_rows) {
        const std::string names = row.short_name
                                      ? std::string("\n  -") + row.short_name + ", --" + row.name
                                      : std::string("\n      --") + row.name;
        const std::string start = names + (row.argument ? std::string(" ") + row.argument : "");
        const std::size_t at = help.out.find(start);
        EXPECT_NE(at, std::string::npos) << row.name;
        EXPECT_EQ(help.out.find(start, at + 1), std::string::npos) << row.name << " twice";
    }
}

// The study takes --path for the proposed station's ground: its synopsis says so.
TEST(OptionTable, TheStudysSynopsisNamesThePath)
{
    const std::string help = run_cli({"--help"}).out;
    const std::size_t study = help.find("varnok --study FILE");
    ASSERT_NE(study, std::string::npos);
    const std::string synopsis = help.substr(study, help.find("varnok", study + 1) - study);
    EXPECT_NE(synopsis.find("--path P"), std::string::npos) << synopsis;
}

// A mixed path that no distance or contour uses is refused, as one ground is.
TEST(OptionTable, AnUnusedPathIsRefused)
{
    const CliRun path = run_cli({"--path", "10:20,5", "-f", "1"});
    EXPECT_EQ(path.status, 2);
    EXPECT_EQ(path.out, "");
    EXPECT_EQ(path.err, "varnok: --path is the ground of --distance or --contour: give one of "
                        "those\nTry 'varnok --help'.\n");
    const CliRun ground = run_cli({"--conductivity", "5", "-f", "1"});
    EXPECT_EQ(ground.status, 2);
}

const char two_towers[] = "tower,field_ratio,phase,spacing,orientation,height\n"
                          "1,1,0,0,0,90\n"
                          "2,1,90,90,0,90\n";

std::string read_back(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// -o naming one of the run's inputs, by the same name or another, is refused and the input kept.
TEST(OptionTable, AnOutputThatIsAnInputIsRefused)
{
    char dir[] = "/tmp/varnok-output-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string array = std::string(dir) + "/self.csv", linked = std::string(dir) + "/other.csv";
    std::ofstream(array) << two_towers;
    ASSERT_EQ(link(array.c_str(), linked.c_str()), 0);
    for (const std::string& output : {array, std::string(dir) + "/./self.csv", linked}) {
        const CliRun run = run_cli({"--array", array, "-p", "1", "--plot", "pattern", "-o", output});
        EXPECT_EQ(run.status, 2) << output;
        EXPECT_EQ(run.err, "varnok: --output " + output +
                               ": the file of --array, which the run reads: the chart would replace "
                               "it\nTry 'varnok --help'.\n");
        EXPECT_EQ(read_back(array), two_towers) << output;
    }
    // Another file is written as before.
    const std::string picture = std::string(dir) + "/pattern.svg";
    EXPECT_EQ(run_cli({"--array", array, "-p", "1", "--plot", "pattern", "-o", picture}).status, 0);
    EXPECT_NE(read_back(picture).find("<svg"), std::string::npos);
    for (const std::string& file : {array, linked, picture})
        std::remove(file.c_str());
    rmdir(dir);
}

} // namespace

} // namespace option_table_tests
