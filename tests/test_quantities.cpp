// The table of quantities, and the texts held to it: each range's text against its range, the
// units the reader takes against the table's, and the completion script's and the manual page's
// words for each option against its quantity's units and range.
#include "cli/option_table.h"
#include "cli/quantity_reader.h"
#include "support/cli_run.h"
#include "support/text_pattern.h"
#include "quantities/quantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quantities_tests {

namespace {

using units::quantity;

// The options whose values are quantities of the table, each with its quantity.
struct quantity_option {
    const char* name;
    quantity q;
};
std::vector<quantity_option> quantity_options()
{
    std::vector<quantity_option> options;
    for (const cli::option_row& row : cli::option_rows)
        if (row.reads)
            options.push_back({row.name, *row.reads});
    return options;
}

std::string source_file(const char* path)
{
    std::ifstream in(std::string(VARNOK_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The numbers written in a text, as doubles.
std::vector<double> numbers_in(const std::string& text)
{
    std::vector<double> numbers;
    static const text_pattern number(R"((^|[^0-9.-])(-?[0-9]+(\.[0-9]+)?))");
    for (const text_match& m : number.matches_in(text))
        numbers.push_back(std::strtod(m[2].c_str(), nullptr));
    return numbers;
}

bool holds_number(const std::vector<double>& numbers, double v)
{
    for (double n : numbers)
        if (n == v)
            return true;
    return false;
}

// The unit names of a quantity, without the plain number's "".
std::set<std::string> unit_names(quantity q)
{
    std::set<std::string> names;
    for (const units::unit& u : units::facts_of(q))
        if (*u.name)
            names.insert(u.name);
    return names;
}

TEST(Quantities, EachHasItsRowAndItsRangeAsItsTextWritesIt)
{
    std::set<std::string> keys;
    for (quantity q : units::all_quantities) {
        const units::quantity_facts& f = units::facts_of(q);
        EXPECT_EQ(f.id, q) << f.key;
        EXPECT_TRUE(keys.insert(f.key).second) << "two rows keyed " << f.key;
        const std::vector<double> written = numbers_in(f.range_text);
        ASSERT_FALSE(written.empty()) << f.key;
        if (q == quantity::contour)
            continue; // any field above 0: its low end is no number a text writes
        EXPECT_EQ(written.front(), f.range.low) << f.key << ": " << f.range_text;
        if (std::isfinite(f.range.high)) {
            EXPECT_EQ(written.at(1), f.range.high) << f.key << ": " << f.range_text;
        } else {
            EXPECT_EQ(written.size(), 1u) << f.key << ": " << f.range_text;
        }
        if (*f.base_unit) {
            EXPECT_NE(std::string(f.range_text).find(f.base_unit), std::string::npos) << f.key;
        }
    }
}

// Each unit of the table reads as its factor says, in any case; a unit of another quantity does not.
TEST(Quantities, TheReaderTakesEachUnitOfTheTableAtItsFactor)
{
    for (const quantity_option& o : quantity_options()) {
        if (o.q == quantity::contour)
            continue; // a list of plain fields, read by --contour's own reader
        const units::quantity_facts& f = units::facts_of(o.q);
        const double inside = std::isfinite(f.range.high) ? f.range.high : f.range.low;
        for (const units::unit& u : f) {
            // A value inside the range, written in the unit: the range's high end over the unit's
            // factor and shift.
            const double written = inside / u.factor * std::pow(10.0, u.shift);
            std::string name = u.name;
            for (char& c : name)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            std::ostringstream text;
            text.precision(17);
            text << written << name;
            const cli::value_list v = cli::read_unranged_values(o.q, text.str().c_str());
            if (o.q == quantity::radial_length) {
                EXPECT_EQ(v.unit(), u.height) << text.str();
            } else {
                EXPECT_NEAR(v.first(), inside, inside * 1e-12) << o.name << " " << text.str();
            }
        }
        if (!f.takes_plain_numbers()) {
            EXPECT_THROW(cli::read_values(o.q, "1"), cli::value_error) << o.name;
        }
    }
}

// The completion script offers after a number of each option the units of its quantity, and no
// units for a quantity without them.
TEST(Quantities, TheCompletionOffersEachOptionsUnits)
{
    const std::string script = source_file("completion/varnok");
    ASSERT_FALSE(script.empty());
    static const text_pattern unit_line(R"(^\s*([-a-zA-Z0-9 |]+)\) units='([^']*)' ;;)");
    std::map<std::string, std::set<std::string>> offered;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const text_match m = unit_line.first_in(line);
        if (m.empty())
            continue;
        std::istringstream options(m[1]), names(m[2]);
        std::set<std::string> units_offered;
        for (std::string name; names >> name;)
            units_offered.insert(name);
        for (std::string word; options >> word;)
            if (word != "|")
                offered[word] = units_offered;
    }
    for (const quantity_option& o : quantity_options()) {
        const std::string option = std::string("--") + o.name;
        const std::set<std::string> expected = unit_names(o.q);
        if (expected.empty() || o.q == quantity::contour) {
            EXPECT_EQ(offered.count(option), 0u) << option;
        } else {
            EXPECT_EQ(offered[option], expected) << option;
        }
    }
}

// The manual page's entry of an option, its troff markup taken off: from the heading line after
// .TP that names it to the next paragraph.
std::string manual_entry(const std::string& page, const std::string& name)
{
    std::string written; // as troff writes it: \-\-radial\-length
    for (char c : "--" + name)
        written += c == '-' ? std::string("\\-") : std::string(1, c);
    const text_pattern heading("^\\.B[IR]* .*" + text_pattern(R"(\\)").replaced_in(written, R"(\\)") +
                               "( |=|$)");
    std::istringstream lines(page);
    std::string entry, previous;
    for (std::string line; std::getline(lines, line); previous = line) {
        const bool paragraph = line.rfind(".TP", 0) == 0 || line.rfind(".PP", 0) == 0 ||
                               line.rfind(".SH", 0) == 0 || line.rfind(".SS", 0) == 0;
        if (!entry.empty() && paragraph)
            break;
        if (!entry.empty() || (previous.rfind(".TP", 0) == 0 && heading.found_in(line)))
            entry += line + "\n";
    }
    for (auto [markup, plain] :
         {std::pair{R"(\~)", " "}, {R"(\-)", "-"}, {R"(\fI)", ""}, {R"(\fB)", ""}, {R"(\fR)", ""}})
        for (std::size_t at; (at = entry.find(markup)) != std::string::npos;)
            entry.replace(at, std::string(markup).size(), plain);
    return entry;
}

TEST(Quantities, TheManualPageGivesEachOptionsUnitsAndRange)
{
    const std::string page = source_file("man/varnok.1.in");
    ASSERT_FALSE(page.empty());
    for (const quantity_option& o : quantity_options()) {
        const std::string entry = manual_entry(page, o.name);
        ASSERT_FALSE(entry.empty()) << "no entry for --" << o.name;
        std::set<std::string> words;
        {
            std::string cleaned = entry;
            for (char& c : cleaned)
                if (c == ',' || c == '(' || c == ')' || c == '.' || c == ';' || c == ':')
                    c = ' ';
            std::istringstream in(cleaned);
            for (std::string w; in >> w;)
                words.insert(w);
        }
        for (const std::string& unit : unit_names(o.q))
            EXPECT_TRUE(words.count(unit) || entry.find(unit) != std::string::npos)
                << "--" << o.name << " does not name " << unit << ":\n"
                << entry;
        if (o.q == quantity::contour)
            continue;
        const units::quantity_facts& f = units::facts_of(o.q);
        const std::vector<double> numbers = numbers_in(entry);
        EXPECT_TRUE(holds_number(numbers, f.range.low)) << "--" << o.name << ":\n" << entry;
        if (std::isfinite(f.range.high)) {
            EXPECT_TRUE(holds_number(numbers, f.range.high)) << "--" << o.name << ":\n" << entry;
        }
    }
}

// The help writes the table's units and ranges where its template names them, and nothing of
// the template is left.
TEST(Quantities, TheHelpWritesTheTablesUnitsAndRanges)
{
    const std::string help = run_cli({"--help"}).out;
    EXPECT_EQ(help.find('@'), std::string::npos);
    for (quantity q : {quantity::freq, quantity::height, quantity::power, quantity::distance,
                       quantity::conductivity, quantity::permittivity, quantity::radial_length})
        EXPECT_NE(help.find(units::facts_of(q).range_text), std::string::npos) << units::facts_of(q).key;
    for (quantity q : {quantity::freq, quantity::height, quantity::power, quantity::distance})
        EXPECT_NE(help.find(units::units_text(q)), std::string::npos) << units::facts_of(q).key;
}

} // namespace

} // namespace quantities_tests
