// The table of the command line's options, one row an option: its long and short names, its
// argument, the quantity it reads, what it fills in `options`, its entry in --help and what the
// completion script offers after it. getopt_long's table, the parser and --help are made from the
// rows, and tests hold the completion script and the manual page to them. A new option is a row
// here and its field in `options` (cli/options.h); which runs take it is the mode table's
// (cli/mode_table.h).
#pragma once

#include "cli/options.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace cli {

// The options, in the order of the table: the order in which their values are read, and in
// which a message lists the options an abbreviation could mean.
enum class opt {
    freq,
    height,
    power,
    stations,
    format,
    help,
    version,
    plot,
    output,
    distance,
    conductivity,
    permittivity,
    sea,
    contour,
    field_1km,
    rule,
    radials,
    radial_length,
    over_sea,
    label,
    survey,
    columns,
    site,
    study,
    path,
    mixed_path,
    paths,
    array,
    azimuth,
    elevation,
    rms,
    q,
    augment,
    station_class,
    skywave,
    to,
    departure_angles,
    night,
    nif,
    comparative,
    count_ // not an option: the number of them
};
constexpr std::size_t option_count = static_cast<std::size_t>(opt::count_);

// What a file option names: a file the run reads ("-" standard input), or the one it writes.
enum class file_role { none, input, output };

// Reads an option's text into its field of `into`. The run is known by then and the options
// above it in the table are read, so that a value may be checked against them.
using option_reader = void (*)(const char* text, options& into);

struct option_row {
    opt id;
    const char* name;                        // --NAME
    char short_name;                         // -C, or 0
    const char* argument;                    // as --help writes it; nullptr for a flag
    std::optional<quantity> reads;           // the quantity of the table its value is
    option_reader fill;                      // nullptr: the run itself (--help) or read as scanned (-F)
    const char* help;                        // --help's entry after the names, one line a '\n'
    file_role file;                          // the completion offers file names after it
    const char* completion;                  // else its words, "@units" for its quantity's, "" none
};

extern const std::array<option_row, option_count> option_rows;

// The row of an option.
const option_row& row_of(opt o);

// The row of a long name, or nullptr.
const option_row* row_named(const std::string& name);

// The words the completion script offers after the option: its list, its quantity's units, the
// names of the formats or of the charts.
std::string completion_words(const option_row& row);

// The options as getopt_long gives them, before any value is read: the text of each (a flag's is
// ""), nullptr where omitted; the last of an option given twice.
struct given_options {
    std::array<const char*, option_count> texts{};
    bool map = false; // -F names a map format

    bool has(opt o) const { return texts[static_cast<std::size_t>(o)] != nullptr; }
    const char* operator[](opt o) const { return texts[static_cast<std::size_t>(o)]; }
};

// The charts of --plot, in the order their message names them.
struct plot_kind {
    const char* name;
    picture kind;
};
extern const std::array<plot_kind, 6> plot_kinds;

// The chart of a name, or nullptr.
const plot_kind* plot_kind_named(const char* name);

// The formats of -F: the rows' formats, then the maps'.
struct format_name {
    const char* name;
    format rows;
    std::optional<map_format> map;
};
extern const std::array<format_name, 5> format_names;

// The methods of --mixed-path.
struct mixed_path_name {
    const char* name;
    coverage::mixed_path_method method;
};
extern const std::array<mixed_path_name, 2> mixed_path_names;

// The words of a list, "a, b or c" or "a or b", as the messages name them.
template <typename List>
std::string names_of(const List& list, const char* last_joint = " or ")
{
    std::string names;
    for (std::size_t i = 0; i < list.size(); ++i)
        names += (i == 0 ? "" : i + 1 == list.size() ? last_joint : ", ") + std::string(list[i].name);
    return names;
}

} // namespace cli
