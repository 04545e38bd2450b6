// The command line read into options: getopt_long over the option table, the run chosen by the
// mode table, then each option's text read into its value by its row, and last the checks that
// need the values or the files. getopt_long's own messages are off (opterr = 0), so that every
// message is ours and starts with the program's name whatever path it was started by.
#include "cli/options.h"

#include "cli/mode_table.h"
#include "cli/option_table.h"
#include "cli/shown_text.h"

#include <cstring>
#include <getopt.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace cli {
namespace {

// getopt_long's code of a long option: above the character codes, the row's index.
constexpr int first_long_code = 256;

const option_row* row_of_code(int code)
{
    if (code >= first_long_code && code < first_long_code + int(option_count))
        return &option_rows[std::size_t(code - first_long_code)];
    for (const option_row& row : option_rows)
        if (row.short_name && row.short_name == code)
            return &row;
    return nullptr;
}

// getopt_long's tables, from the option table; the leading ':' of the short options reports a
// missing value as ':'.
struct getopt_tables {
    std::string short_options = ":";
    std::vector<struct option> long_options;

    getopt_tables()
    {
        for (const option_row& row : option_rows) {
            const int has_arg = row.argument ? required_argument : no_argument;
            if (row.short_name)
                short_options += std::string(1, row.short_name) + (row.argument ? ":" : "");
            long_options.push_back({row.name, has_arg, nullptr,
                                    first_long_code + int(&row - option_rows.data())});
        }
        long_options.push_back({nullptr, 0, nullptr, 0});
    }
};

// The message for what getopt_long could not take: an option it does not know (or an ambiguous
// abbreviation), or a value given to an option that takes none.
usage_error not_an_option(char** argv, int code)
{
    if (code >= first_long_code)
        return usage_error(std::string("option '--") + row_of_code(code)->name + "' takes no value");
    if (code != 0)
        return usage_error("unknown option '-" + printable_cut(std::string(1, char(code))) + "'");
    const std::string arg = std::string(argv[optind - 1]);
    const std::string name = arg.substr(0, arg.find('='));
    const std::string written = name == "--" ? arg : name; // "--=x" names no option before its '='
    std::string candidates;
    int matches = 0;
    for (const option_row& row : option_rows)
        if (written.size() > 2 && std::strncmp(row.name, written.c_str() + 2, written.size() - 2) == 0)
            candidates += std::string(matches++ ? " or --" : "--") + row.name;
    if (matches > 1)
        return usage_error("ambiguous option '" + printable_cut(written) + "': " + candidates);
    return usage_error("unknown option '" + printable_cut(written) + "'");
}

// -F, read as it is scanned: a rows' format or a map's.
void read_format(const char* name, options& opts, given_options& given)
{
    for (const format_name& f : format_names)
        if (std::strcmp(name, f.name) == 0) {
            opts.map = f.map;
            opts.output = f.rows;
            given.map = f.map.has_value();
            opts.output_given = true;
            return;
        }
    throw usage_error("--format " + printable_cut(name) + ": not " + names_of(format_names));
}

// The options' texts as given.
given_options scan(int argc, char** argv, options& opts)
{
    static const getopt_tables tables;
    given_options given;
    optind = 0; // a fresh scan, also when called again
    opterr = 0;
    for (int code; (code = getopt_long(argc, argv, tables.short_options.c_str(),
                                       tables.long_options.data(), nullptr)) != -1;) {
        if (code == ':')
            throw usage_error(std::string("option '--") + row_of_code(optopt)->name + "' needs a value");
        const option_row* row = code == '?' ? nullptr : row_of_code(code);
        if (!row)
            throw not_an_option(argv, optopt);
        given.texts[std::size_t(row->id)] = row->argument ? optarg : "";
        if (row->id == opt::format)
            read_format(optarg, opts, given);
    }
    if (optind < argc)
        throw usage_error("unexpected argument '" + printable_cut(argv[optind]) + "'");
    return given;
}

// The file of a name as stat or, for "-", fstat of standard input gives it.
bool file_of(const char* name, struct stat& st)
{
    return std::strcmp(name, "-") == 0 ? fstat(0, &st) == 0 : stat(name, &st) == 0;
}

// An exhibit written over one of the run's inputs would lose it: the same file, however named.
void check_output_is_no_input(const given_options& given)
{
    struct stat output, input;
    const char* written = given[opt::output];
    if (!written || std::strcmp(written, "-") == 0 || stat(written, &output) != 0 ||
        !S_ISREG(output.st_mode))
        return;
    for (const option_row& row : option_rows)
        if (row.file == file_role::input && given.has(row.id) && file_of(given[row.id], input) &&
            input.st_dev == output.st_dev && input.st_ino == output.st_ino)
            throw option_error("output", written,
                               std::string("the file of --") + row.name +
                                   ", which the run reads: the chart would replace it");
}

} // namespace

options parse_options(int argc, char** argv)
{
    options opts;
    const given_options given = scan(argc, argv, opts);
    opts.run = mode_of(given);
    if (opts.run == mode::help || opts.run == mode::version)
        return opts;
    for (const option_row& row : option_rows)
        if (row.fill && given.has(row.id))
            row.fill(given[row.id], opts);
    opts.ground_system_given =
        given.has(opt::radials) || given.has(opt::radial_length) || given.has(opt::over_sea);
    check_ground_system(opts.ground_system);
    check_output_is_no_input(given);
    return opts;
}

} // namespace cli
