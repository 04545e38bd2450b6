// The option table and getopt_long. getopt_long's own messages are off (opterr = 0), so that
// every message is ours and starts with the program's name whatever path it was started by.
#include "cli/options.h"

#include "cli/shown_text.h"

#include <cstring>
#include <getopt.h>

namespace cli {

usage_error option_error(const char* name, const char* text, const std::string& why)
{
    return usage_error(std::string("--") + name + " " + shown(text) + ": " + why);
}

namespace {

// Long-only options take values above the character codes.
enum : int {
    opt_stations = 256,
    opt_help,
    opt_version,
    opt_plot,
    opt_distance,
    opt_conductivity,
    opt_permittivity,
    opt_sea,
    opt_contour,
    opt_field_1km,
    opt_rule,
    opt_radials,
    opt_radial_length,
    opt_over_sea,
    opt_label,
    opt_survey,
};

const char short_options[] = ":f:H:p:F:o:hV"; // the leading ':' reports a missing value as ':'

const struct option long_options[] = {
    {"freq", required_argument, nullptr, 'f'},
    {"height", required_argument, nullptr, 'H'},
    {"power", required_argument, nullptr, 'p'},
    {"stations", required_argument, nullptr, opt_stations},
    {"format", required_argument, nullptr, 'F'},
    {"help", no_argument, nullptr, opt_help},
    {"version", no_argument, nullptr, opt_version},
    {"plot", required_argument, nullptr, opt_plot},
    {"output", required_argument, nullptr, 'o'},
    {"distance", required_argument, nullptr, opt_distance},
    {"conductivity", required_argument, nullptr, opt_conductivity},
    {"permittivity", required_argument, nullptr, opt_permittivity},
    {"sea", no_argument, nullptr, opt_sea},
    {"contour", required_argument, nullptr, opt_contour},
    {"field-1km", required_argument, nullptr, opt_field_1km},
    {"rule", required_argument, nullptr, opt_rule},
    {"radials", required_argument, nullptr, opt_radials},
    {"radial-length", required_argument, nullptr, opt_radial_length},
    {"over-sea", no_argument, nullptr, opt_over_sea},
    {"label", required_argument, nullptr, opt_label},
    {"survey", required_argument, nullptr, opt_survey},
    {nullptr, 0, nullptr, 0},
};

// The long name of an option's code, for messages.
const char* option_name(int code)
{
    for (const struct option* o = long_options; o->name; ++o)
        if (o->val == code)
            return o->name;
    return "?";
}

// The pictures --plot draws, in the order its messages name them.
const char* const plot_kinds[] = {"fig8", "fig7", "groundwave", "survey"};

bool is_plot_kind(const char* name)
{
    for (const char* kind : plot_kinds)
        if (std::strcmp(name, kind) == 0)
            return true;
    return false;
}

// The message for a --plot that names none of them: every kind, the survey's too.
usage_error not_a_plot_kind(const char* name)
{
    std::string kinds;
    const std::size_t count = sizeof plot_kinds / sizeof plot_kinds[0];
    for (std::size_t i = 0; i < count; ++i)
        kinds += (i == 0 ? "" : i + 1 == count ? " or " : ", ") + std::string(plot_kinds[i]);
    return usage_error("--plot " + shown(name) + ": not " + kinds);
}

format format_named(const char* name)
{
    if (std::strcmp(name, "table") == 0)
        return format::table;
    if (std::strcmp(name, "csv") == 0)
        return format::csv;
    if (std::strcmp(name, "json") == 0)
        return format::json;
    throw usage_error("--format " + shown(name) + ": not table, csv or json");
}

// The message for what getopt_long could not take: an option it does not know (or an ambiguous
// abbreviation), or a value given to an option that takes none.
usage_error not_an_option(char** argv, int code)
{
    if (code >= opt_stations)
        return usage_error(std::string("option '--") + option_name(code) + "' takes no value");
    if (code != 0)
        return usage_error("unknown option '-" + shown(std::string(1, char(code))) + "'");
    const std::string arg = std::string(argv[optind - 1]);
    const std::string name = arg.substr(0, arg.find('='));
    const std::string written = name == "--" ? arg : name; // "--=x" names no option before its '='
    std::string candidates;
    int matches = 0;
    for (const struct option* o = long_options; o->name && written.size() > 2; ++o) {
        if (std::strncmp(o->name, written.c_str() + 2, written.size() - 2) == 0) {
            candidates += std::string(matches++ ? " or --" : "--") + o->name;
        }
    }
    if (matches > 1)
        return usage_error("ambiguous option '" + shown(written) + "': " + candidates);
    return usage_error("unknown option '" + shown(written) + "'");
}

// --survey FILE, alone or with --plot survey: one station, never a file of them.
void check_survey_options(options& opts)
{
    opts.run = mode::survey;
    if (opts.stations)
        throw usage_error("--survey and --stations: one at a time");
    if (opts.radials || opts.radial_length || opts.over_sea)
        throw usage_error(std::string(opts.radials         ? "--radials"
                                      : opts.radial_length ? "--radial-length"
                                                           : "--over-sea") +
                          " corrects the Figure 8 field: a survey measures the field itself");
    if (opts.conductivity || opts.sea || opts.field_1km)
        throw usage_error(
            std::string(opts.conductivity ? "--conductivity"
                        : opts.sea        ? "--sea"
                                          : "--field-1km") +
            ": a survey finds the conductivity and the field at 1 km from its measurements");
    if (opts.distance || opts.contour)
        throw usage_error(std::string(opts.distance ? "--distance" : "--contour") +
                          " goes with the ground wave's rows, not with --survey");
    if (opts.plot && std::strcmp(opts.plot, "survey") != 0)
        throw usage_error("--plot " + shown(opts.plot) +
                          " with --survey: the survey's exhibit is --plot survey");
    if (opts.plot && opts.output_given)
        throw usage_error("--plot survey writes SVG: no --format beside it");
    if (opts.output_file && !opts.plot)
        throw usage_error("--output writes the chart of --plot: it needs --plot");
    if (opts.output_file && !*opts.output_file)
        throw usage_error("--output '': no file name");
}

} // namespace

options parse_options(int argc, char** argv)
{
    options opts;
    bool help = false, version = false;
    optind = 0; // a fresh scan, also when called again
    opterr = 0;
    for (;;) {
        const int code = getopt_long(argc, argv, short_options, long_options, nullptr);
        if (code == -1)
            break;
        switch (code) {
        case 'f': opts.freq = optarg; break;
        case 'H': opts.height = optarg; break;
        case 'p': opts.power = optarg; break;
        case 'F': opts.output = format_named(optarg), opts.output_given = true; break;
        case opt_stations: opts.stations = optarg; break;
        case 'h':
        case opt_help: help = true; break;
        case 'V':
        case opt_version: version = true; break;
        case opt_plot: opts.plot = optarg; break;
        case 'o': opts.output_file = optarg; break;
        case opt_distance: opts.distance = optarg; break;
        case opt_conductivity: opts.conductivity = optarg; break;
        case opt_permittivity: opts.permittivity = optarg; break;
        case opt_sea: opts.sea = true; break;
        case opt_contour: opts.contour = optarg; break;
        case opt_field_1km: opts.field_1km = optarg; break;
        case opt_rule: opts.rule = optarg; break;
        case opt_radials: opts.radials = optarg; break;
        case opt_radial_length: opts.radial_length = optarg; break;
        case opt_over_sea: opts.over_sea = true; break;
        case opt_label: opts.label = optarg; break;
        case opt_survey: opts.survey = optarg; break;
        case ':': throw usage_error(std::string("option '--") + option_name(optopt) + "' needs a value");
        default: throw not_an_option(argv, optopt);
        }
    }
    if (optind < argc)
        throw usage_error("unexpected argument '" + shown(argv[optind]) + "'");
    if (help)
        opts.run = mode::help;
    else if (version)
        opts.run = mode::version;
    else if (opts.plot && !is_plot_kind(opts.plot))
        throw not_a_plot_kind(opts.plot);
    else if (opts.survey)
        check_survey_options(opts);
    else if (opts.plot && std::strcmp(opts.plot, "survey") == 0)
        throw usage_error("--plot survey is for a field survey: it needs --survey FILE");
    else if (opts.plot) {
        opts.run = mode::plot;
        if (opts.stations || opts.output_given)
            throw usage_error("--plot draws one station as SVG: no --stations or --format beside it");
        if (opts.output_file && !*opts.output_file)
            throw usage_error("--output '': no file name");
    } else if (opts.output_file)
        throw usage_error("--output writes the chart of --plot: it needs --plot");
    else if (opts.stations) {
        opts.run = mode::stations;
        if (opts.freq || opts.height || opts.power || opts.field_1km)
            throw usage_error(
                "--stations takes the stations from its file: no --freq, --height, --power or "
                "--field-1km beside it");
        if (opts.label)
            throw usage_error(
                "--label names the one station of --freq, --height and --power: a stations file "
                "labels its own");
    }
    return opts;
}

} // namespace cli
