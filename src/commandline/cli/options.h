// The command line's options, read by getopt_long into one struct. To add an option: a line in
// the option table of options.cpp, a case in parse_options that fills a field here, and, if it
// starts a new kind of run, a mode and its case in cli.cpp.
#pragma once

#include "cli/row_format.h"

#include <stdexcept>
#include <string>

namespace cli {

// What a run does.
enum class mode {
    rows,     // evaluate the stations of --freq, --height and --power
    stations, // evaluate the stations of a file
    plot,     // draw a chart for one station as SVG
    survey,   // fit a field survey's radials, as rows or (with --plot survey) as SVG
    help,
    version,
};

struct options {
    mode run = mode::rows;
    // The texts of the station options as given, or nullptr where omitted.
    const char* freq = nullptr;
    const char* height = nullptr;
    const char* power = nullptr;
    const char* stations = nullptr; // a file name, or "-" for standard input
    format output = format::table;
    bool output_given = false;
    const char* plot = nullptr;        // the picture of --plot: "fig8", "fig7" or "groundwave"
    const char* output_file = nullptr; // -o: where --plot writes, else standard output
    // The ground wave's options (cli/groundwave_columns.h), as given.
    const char* distance = nullptr;
    const char* conductivity = nullptr;
    const char* permittivity = nullptr;
    const char* contour = nullptr;
    bool sea = false;
    const char* field_1km = nullptr; // a known field at 1 km for the power, instead of Figure 8's
    // How the stations are judged (read by the run, in judging.h).
    const char* rule = nullptr;
    const char* radials = nullptr;
    const char* radial_length = nullptr;
    bool over_sea = false;
    const char* label = nullptr;  // --label: the station's name in the report and the SVG
    const char* survey = nullptr; // --survey: the file of measurements, or "-"
};

// A wrong option or argument: one line naming it (the program name and "Try 'varnok --help'."
// are added where it is reported).
class usage_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The usage error of an option's value: "--NAME TEXT: WHY", the value as shown() shows it.
usage_error option_error(const char* name, const char* text, const std::string& why);

// Reads argv; throws usage_error. Values are only stored here: they are read by the run.
options parse_options(int argc, char** argv);

} // namespace cli
