// The option table and getopt_long, then the options' texts read into their values. getopt_long's
// own messages are off (opterr = 0), so that every message is ours and starts with the program's
// name whatever path it was started by.
#include "cli/options.h"

#include "cli/array_options.h"
#include "cli/shown_text.h"
#include "groundwave/groundwave.h"
#include "text/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <getopt.h>

namespace cli {

// Returned and not thrown, so that the caller's throw shows where control leaves. The text typed
// goes through printable_cut before it enters the message: name "site", text "abc" and reason "no
// site" give "--site abc: no site".
usage_error option_error(const char* name, const std::string& text, const std::string& why)
{
    return usage_error(std::string("--") + name + " " + printable_cut(text) + ": " + why);
}

namespace {

// The options as getopt_long gives them, before their values are read: the text of each, or
// nullptr where omitted.
struct option_texts {
    // The pointers are those getopt_long leaves in optarg, or a literal; nothing here owns its
    // text. nullptr and "" differ: an option given an empty value counts as given, and the checks
    // below that test the pointer see it so.
    const char *freq = nullptr, *height = nullptr, *power = nullptr, *stations = nullptr;
    const char *plot = nullptr, *output_file = nullptr;
    const char *distance = nullptr, *conductivity = nullptr, *permittivity = nullptr;
    const char *contour = nullptr, *field_1km = nullptr;
    const char *rule = nullptr, *radials = nullptr, *radial_length = nullptr;
    const char *label = nullptr, *survey = nullptr, *columns = nullptr;
    const char *site = nullptr, *study = nullptr;
    bool map = false; // -F geojson or kml
    const char *path = nullptr, *mixed_path = nullptr, *paths = nullptr;
    const char *array = nullptr, *azimuth = nullptr, *elevation = nullptr, *rms = nullptr;
    const char *q = nullptr, *augment = nullptr, *station_class = nullptr;
    bool sea = false, over_sea = false, help = false, version = false;
    // The night's (cli/night_options.h).
    const char *to = nullptr, *departure_angles = nullptr;
    bool skywave = false, night = false, nif = false, comparative = false;
};

// The one place where a value's error becomes the usage error of its option.
template <typename Read>
auto read_option(const char* name, const char* text, Read read)
{
    // The result has the type that read returns. Only value_error is given the option's name here;
    // other exceptions pass through as they are.
    try {
        return read(text);
    } catch (const value_error& e) {
        throw option_error(name, text, e.message);
    }
}

// The quantity of an option of the table above.
quantity quantity_of(const char* option)
{
    // A name that is not in quantity_options is a mistake in this program and not in the command
    // line, hence logic_error and not usage_error.
    for (const quantity_option& o : quantity_options)
        if (std::strcmp(o.name, option) == 0)
            return o.q;
    throw std::logic_error(std::string("--") + option + " is no quantity");
}

// The values of a quantity's option, in its list of values.
value_list read_quantity(const char* option, const char* text)
{
    return read_option(option, text,
                       [q = quantity_of(option)](const char* t) { return read_values(q, t); });
}

// Long-only options take values above the character codes.
enum : int {
    // Codes from 256 up cannot meet a letter of short_options. opt_stations must stay the first
    // and lowest: not_an_option takes any code from it upward for a long-only option. A new option
    // needs a code here, an entry in long_options and a case in parse_options.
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
    opt_columns,
    opt_site,
    opt_study,
    opt_path,
    opt_mixed_path,
    opt_paths,
    opt_array,
    opt_azimuth,
    opt_elevation,
    opt_rms,
    opt_q,
    opt_augment,
    opt_class,
    opt_skywave,
    opt_to,
    opt_departure_angles,
    opt_night,
    opt_nif,
    opt_comparative,
};

// A letter followed by ':' takes a value; h and V take none.
const char short_options[] = ":f:H:p:F:o:hV"; // the leading ':' reports a missing value as ':'

// With a null flag, getopt_long returns the last member as its code, so an option with a short
// form gives its letter and both forms reach one case in parse_options. The entry of zeros ends
// the table, for getopt_long and for the loops here that stop at a null name.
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
    {"columns", required_argument, nullptr, opt_columns},
    {"site", required_argument, nullptr, opt_site},
    {"study", required_argument, nullptr, opt_study},
    {"path", required_argument, nullptr, opt_path},
    {"mixed-path", required_argument, nullptr, opt_mixed_path},
    {"paths", required_argument, nullptr, opt_paths},
    {"array", required_argument, nullptr, opt_array},
    {"azimuth", required_argument, nullptr, opt_azimuth},
    {"elevation", required_argument, nullptr, opt_elevation},
    {"rms", required_argument, nullptr, opt_rms},
    {"q", required_argument, nullptr, opt_q},
    {"augment", required_argument, nullptr, opt_augment},
    {"class", required_argument, nullptr, opt_class},
    {"skywave", no_argument, nullptr, opt_skywave},
    {"to", required_argument, nullptr, opt_to},
    {"departure-angles", required_argument, nullptr, opt_departure_angles},
    {"night", no_argument, nullptr, opt_night},
    {"nif", no_argument, nullptr, opt_nif},
    {"comparative", no_argument, nullptr, opt_comparative},
    {nullptr, 0, nullptr, 0},
};

// The long name of an option's code, for messages.
const char* option_name(int code)
{
    // Codes with a short letter are found as well: 'o' gives "output", so a bare -o is reported
    // under the long name.
    for (const struct option* o = long_options; o->name; ++o)
        if (o->val == code)
            return o->name;
    return "?";
}

// The pictures --plot draws, in the order its messages name them.
const char* const plot_kinds[] = {"fig8", "fig7", "groundwave", "survey", "pattern", "contours"};

// mode_of calls this before it picks a run, so the later code compares --plot with known kinds
// only. A kind added to plot_kinds also needs a branch in picture_named, unless a run of its own
// sets the picture, as the survey's does.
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
    // The separator is chosen by position: none before the first, " or " before the last, ", "
    // between. The six kinds give "fig8, fig7, groundwave, survey, pattern or contours".
    for (std::size_t i = 0; i < count; ++i)
        kinds += (i == 0 ? "" : i + 1 == count ? " or " : ", ") + std::string(plot_kinds[i]);
    return usage_error("--plot " + printable_cut(name) + ": not " + kinds);
}

// parse_options asks map_format_named first and comes here when that finds nothing, which is why
// the message lists geojson and kml though this function does not know them.
format format_named(const char* name)
{
    if (std::strcmp(name, "table") == 0)
        return format::table;
    if (std::strcmp(name, "csv") == 0)
        return format::csv;
    if (std::strcmp(name, "json") == 0)
        return format::json;
    throw usage_error("--format " + printable_cut(name) + ": not table, csv, json, geojson or kml");
}

// The map format -F names, or none for the rows' formats.
std::optional<map_format> map_format_named(const char* name)
{
    // No error for another name: the caller goes on to format_named, which either knows it or
    // throws.
    if (std::strcmp(name, "geojson") == 0)
        return map_format::geojson;
    if (std::strcmp(name, "kml") == 0)
        return map_format::kml;
    return std::nullopt;
}

// The one station of a map or a study: a tower's (-H or --field-1km, its ground system) or a
// directional array's (--array, its pattern's options), its polygons at the azimuths of --azimuth.
void check_placed_station_options(const option_texts& t, const char* run)
{
    // Shared by the map and the study. run is both the subject of the messages and a switch: the
    // test for --paths compares it with "a map", so callers must pass that very text.
    if (t.array && (t.height || t.field_1km))
        throw usage_error(std::string(t.height ? "--height" : "--field-1km") +
                          " is the one tower's: a directional station's field comes from its pattern");
    // The conditional names the first option that was given, and its last branch stands without a
    // test. An option added to the condition must be added to the chain too, or the message would
    // blame --over-sea for it. The other chains of this kind below work the same way.
    if (t.array && (t.radials || t.radial_length || t.over_sea))
        throw usage_error(std::string(t.radials         ? "--radials"
                                      : t.radial_length ? "--radial-length"
                                                        : "--over-sea") +
                          " corrects the one tower's Figure 8 field: not with --array");
    if (t.elevation)
        throw usage_error(std::string("--elevation: ") + run + " is of the ground wave, at the horizon");
    if (t.station_class)
        throw usage_error(std::string("--class judges an array's RMS: ") + run +
                          " gives no verdict on it");
    // Two refusals in one. --paths is for a map and is refused for a study; --mixed-path needs a
    // path to cross, from --path or --paths, in either run. For a study with both --paths and
    // --mixed-path, the message names --paths.
    if ((t.paths && std::strcmp(run, "a map") != 0) || (t.mixed_path && !t.paths && !t.path))
        throw usage_error(std::string(t.paths ? "--paths" : "--mixed-path") + ": " + run +
                          " carries its contours over one ground (--conductivity or --sea) or "
                          "one path (--path)" +
                          (std::strcmp(run, "a map") == 0 ? ", or the paths of --paths" : ""));
    // Each line of the paths file brings its own azimuth and ground, so any option that would set
    // either a second time is refused instead of one quietly winning.
    if (t.paths && (t.conductivity || t.sea || t.permittivity || t.azimuth || t.path))
        throw usage_error(std::string(t.conductivity   ? "--conductivity"
                                      : t.sea          ? "--sea"
                                      : t.permittivity ? "--permittivity"
                                      : t.path         ? "--path"
                                                       : "--azimuth") +
                          " beside --paths: the file gives each azimuth and its ground");
    const std::pair<const char*, const char*> pattern_options[] = {{"rms", t.rms},
                                                                   {"q", t.q},
                                                                   {"augment", t.augment}};
    // These three shape an array's pattern. They are looked at after the array checks above, so a
    // bad mixture with --array is reported first.
    for (auto [name, text] : pattern_options)
        if (text && !t.array)
            throw usage_error(std::string("--") + name +
                              " goes with a directional array: it needs --array FILE");
}

// --study FILE: the rows of one proposed station against the stations of a file.
void check_study_options(const option_texts& t)
{
    // Called when --study stands without --night or --nif, since mode_of sends those elsewhere. It
    // tests what a study cannot combine with, then what it needs, and leaves the station's own
    // options to check_placed_station_options.
    if (t.stations || t.survey || t.plot)
        throw usage_error(std::string("--study and ") +
                          (t.stations ? "--stations"
                           : t.survey ? "--survey"
                                      : "--plot") +
                          ": one at a time");
    if (t.map)
        throw usage_error(
            "--study writes rows (table, csv or json): a map is of one station's contours");
    // --contour is refused although a map needs it: for a study the values come from the rule's
    // table, not from the command line.
    if (t.distance || t.contour)
        throw usage_error(std::string(t.distance ? "--distance" : "--contour") +
                          ": the study takes the contours the rule's table names");
    if (t.output_file)
        throw usage_error("--output writes the chart of --plot: a study's rows go to standard output");
    if (!t.site)
        throw usage_error("--study needs the proposed station's --site");
    check_placed_station_options(t, "a study");
}

// -F geojson or kml: one station's contours round its site.
void check_map_options(const option_texts& t)
{
    // Also run for --nif with -F geojson or kml, on a copy of the options in which --contour is
    // filled in, so the test for --contour below holds there without the user giving one.
    if (t.stations || t.survey || t.plot)
        throw usage_error(std::string("-F geojson and kml map one station: no ") +
                          (t.stations ? "--stations"
                           : t.survey ? "--survey"
                                      : "--plot") +
                          " beside them");
    if (t.columns)
        throw usage_error("--columns chooses the rows' columns: a map has none");
    if (t.distance)
        throw usage_error("--distance goes with the rows: a map draws the contours of --contour");
    if (!t.site)
        throw usage_error("-F geojson and kml need the station's --site");
    // There is no default contour: without --contour the map would have nothing to draw.
    if (!t.contour)
        throw usage_error("-F geojson and kml need the --contour values to draw");
    check_placed_station_options(t, "a map");
}

// The message for what getopt_long could not take: an option it does not know (or an ambiguous
// abbreviation), or a value given to an option that takes none.
usage_error not_an_option(char** argv, int code)
{
    // The order of these tests follows what getopt_long leaves in optopt: the option's code where
    // a value was given to one that takes none, the letter for an unknown short option, and 0 for
    // an unknown or ambiguous long one. The first case relies on the no_argument entries of
    // long_options having codes from opt_stations up.
    if (code >= opt_stations)
        return usage_error(std::string("option '--") + option_name(code) + "' takes no value");
    if (code != 0)
        return usage_error("unknown option '-" + printable_cut(std::string(1, char(code))) + "'");
    // With code 0 there is no option to name, so the word itself is fetched: optind has already
    // moved past it. Anything from '=' on is cut, so "--foo=3" is reported as "--foo".
    const std::string arg = std::string(argv[optind - 1]);
    const std::string name = arg.substr(0, arg.find('='));
    const std::string written = name == "--" ? arg : name; // "--=x" names no option before its '='
    std::string candidates;
    int matches = 0;
    // Repeats getopt_long's prefix match to list the candidates. "--pa" finds path and paths and
    // gives "ambiguous option '--pa': --path or --paths". The size test keeps out a bare "--",
    // whose empty prefix would match every entry.
    for (const struct option* o = long_options; o->name && written.size() > 2; ++o) {
        if (std::strncmp(o->name, written.c_str() + 2, written.size() - 2) == 0) {
            candidates += std::string(matches++ ? " or --" : "--") + o->name;
        }
    }
    if (matches > 1)
        return usage_error("ambiguous option '" + printable_cut(written) + "': " + candidates);
    return usage_error("unknown option '" + printable_cut(written) + "'");
}

// --survey FILE, alone or with --plot survey: one station, never a file of them.
void check_survey_options(const option_texts& t, bool output_given)
{
    // Called both for a plain survey and for one with --array, so it says nothing of the array's
    // own options; mode_of handles those in each case.
    if (t.stations)
        throw usage_error("--survey and --stations: one at a time");
    if (t.radials || t.radial_length || t.over_sea)
        throw usage_error(std::string(t.radials         ? "--radials"
                                      : t.radial_length ? "--radial-length"
                                                        : "--over-sea") +
                          " corrects the Figure 8 field: a survey measures the field itself");
    // These would be inputs that compete with what the survey works out. --permittivity is not
    // among them: read_ground reads it as one value for a survey.
    if (t.conductivity || t.sea || t.field_1km)
        throw usage_error(
            std::string(t.conductivity ? "--conductivity"
                        : t.sea        ? "--sea"
                                       : "--field-1km") +
            ": a survey finds the conductivity and the field at 1 km from its measurements");
    if (t.path || t.mixed_path || t.paths)
        throw usage_error(std::string(t.path    ? "--path"
                                      : t.paths ? "--paths"
                                                : "--mixed-path") +
                          ": a survey finds its ground from its measurements");
    if (t.distance || t.contour)
        throw usage_error(std::string(t.distance ? "--distance" : "--contour") +
                          " goes with the ground wave's rows, not with --survey");
    // A known kind that is not the survey's is refused here. parse_options counts on this when it
    // sets picture::survey for any --plot in a survey run.
    if (t.plot && std::strcmp(t.plot, "survey") != 0)
        throw usage_error("--plot " + printable_cut(t.plot) +
                          " with --survey: the survey's exhibit is --plot survey");
    // output_given is true for any -F, the table's too: an SVG has no row format, so even naming
    // the default beside it is refused.
    if (t.plot && output_given)
        throw usage_error("--plot survey writes SVG: no --format beside it");
    if (t.plot && t.columns)
        throw usage_error("--columns chooses the rows' columns: --plot survey writes SVG");
    if (t.output_file && !t.plot)
        throw usage_error("--output writes the chart of --plot: it needs --plot");
    // An empty name is refused before any work is done, not when the chart is due to be written.
    if (t.output_file && !*t.output_file)
        throw usage_error("--output '': no file name");
}

// Whether the options ask for contours azimuth by azimuth: --paths, --plot contours, or
// --contour with --azimuth or --array.
bool is_contour_study(const option_texts& t)
{
    // With no survey, --contour 0.5 by itself is not a contour study and stays with the ground
    // wave's rows; adding --azimuth or --array makes it one. --paths and --plot contours make it
    // one even without --contour, and check_contours_options then asks for the values.
    if (t.survey) // a survey refuses the ground wave's options itself
        return false;
    return t.paths || (t.plot && std::strcmp(t.plot, "contours") == 0) ||
           (t.contour && (t.azimuth || t.array));
}

// The contours of one station azimuth by azimuth: its ground the file's paths, --path or one
// ground of --conductivity or --sea; a directional station's field from --array.
void check_contours_options(const option_texts& t, bool output_given)
{
    // Two causes cover the message: of the three ways into a contour study, the third already has
    // --contour, and check_nif_options fills it in before it calls here.
    if (!t.contour)
        throw usage_error(std::string(t.paths ? "--paths gives each azimuth's path for --contour"
                                              : "--plot contours draws the contours of --contour") +
                          ": give --contour V,...");
    if (t.stations || t.survey)
        throw usage_error(std::string(t.stations ? "--stations" : "--survey") +
                          ": the contours are of one station");
    // Split from the test for --azimuth below so that each message can say what the file supplies:
    // the ground here, the bearings there.
    if (t.paths && (t.path || t.conductivity || t.sea || t.permittivity))
        throw usage_error(std::string(t.path           ? "--path"
                                      : t.conductivity ? "--conductivity"
                                      : t.sea          ? "--sea"
                                                       : "--permittivity") +
                          " beside --paths: the file gives each azimuth its ground");
    if (t.paths && t.azimuth)
        throw usage_error("--azimuth beside --paths: the file lists its azimuths");
    if (t.distance)
        throw usage_error("--distance goes with the ground wave's rows: the contours are found "
                          "along each azimuth");
    // The array's pattern gives the field in each direction, so whatever would set or correct one
    // tower's field is refused. The three options of the ground system share one name in the
    // message.
    if (t.array && (t.height || t.field_1km || t.radials || t.radial_length || t.over_sea))
        throw usage_error(std::string(t.height      ? "--height"
                                      : t.field_1km ? "--field-1km"
                                                    : "the ground system") +
                          " is the one tower's: a directional station's field comes from its pattern");
    if (t.elevation)
        throw usage_error("--elevation: a contour is of the ground wave, the pattern's horizon field");
    // The reverse case: without an array there is no pattern to size, augment or judge. --azimuth
    // is not listed, since it is valid for a single tower's contours.
    if (!t.array && (t.rms || t.q || t.augment || t.station_class))
        throw usage_error(std::string(t.rms       ? "--rms"
                                      : t.q       ? "--q"
                                      : t.augment ? "--augment"
                                                  : "--class") +
                          " goes with a directional array: it needs --array FILE");
    // Reached when --paths, or --contour with --azimuth or --array, made this a contour study
    // while --plot names another kind, such as fig8.
    if (t.plot && std::strcmp(t.plot, "contours") != 0)
        throw usage_error("--plot " + printable_cut(t.plot) +
                          " with the contours of each azimuth: their exhibit is --plot contours");
    if (t.plot && output_given)
        throw usage_error("--plot contours writes SVG: no --format beside it");
    if (t.plot && t.columns)
        throw usage_error("--columns chooses the rows' columns: --plot contours writes SVG");
    if (t.output_file && !t.plot)
        throw usage_error("--output writes the chart of --plot: it needs --plot");
    if (t.output_file && !*t.output_file)
        throw usage_error("--output '': no file name");
}

// --array FILE and what stands beside it: the array's own options, -f for heights and spacings
// in metres or feet, -p its nominal power, --rule and --class for its minimum RMS.
void check_array_options(const option_texts& t, bool output_given)
{
    // For an array by itself, tabulated or drawn. An array with --contour, --survey, a map or a
    // study has left mode_of earlier and meets the checks of that run instead.
    if (t.stations || t.survey)
        throw usage_error(std::string(t.stations ? "--stations" : "--survey") +
                          " and --array: one at a time");
    if (t.height)
        throw usage_error("--height is the one tower's: the array file gives each tower's height");
    if (t.field_1km)
        throw usage_error("--field-1km is the one tower's: an array's field comes from its pattern");
    if (t.radials || t.radial_length || t.over_sea)
        throw usage_error(std::string(t.radials         ? "--radials"
                                      : t.radial_length ? "--radial-length"
                                                        : "--over-sea") +
                          " corrects the one tower's Figure 8 field: not with --array");
    // One message for the five, as none of them has a meaning for the pattern alone.
    if (t.distance || t.conductivity || t.permittivity || t.sea || t.contour)
        throw usage_error("the ground wave's options go with a station's rows, not with --array");
    if (t.plot && std::strcmp(t.plot, "pattern") != 0)
        throw usage_error("--plot " + printable_cut(t.plot) +
                          " with --array: the array's exhibit is --plot pattern");
    if (t.plot && output_given)
        throw usage_error("--plot pattern writes SVG: no --format beside it");
    if (t.plot && t.columns)
        throw usage_error("--columns chooses the rows' columns: --plot pattern writes SVG");
    // --elevation is not refused beside --plot pattern: read_array allows it there as long as it
    // is one value.
    if (t.plot && t.azimuth)
        throw usage_error("--azimuth tabulates the pattern: --plot pattern draws every azimuth");
    if (t.output_file && !t.plot)
        throw usage_error("--output writes the chart of --plot: it needs --plot");
    if (t.output_file && !*t.output_file)
        throw usage_error("--output '': no file name");
}

// The array's options without --array.
void check_no_array_options(const option_texts& t)
{
    // mode_of calls this once the runs that take these options without an array have returned.
    // --azimuth with --contour, for one, is a contour study and does not get here.
    const std::pair<const char*, const char*> given[] = {
        {"azimuth", t.azimuth}, {"elevation", t.elevation}, {"rms", t.rms}, {"q", t.q},
        {"augment", t.augment}, {"class", t.station_class}};
    for (auto [name, text] : given)
        if (text)
            throw usage_error(std::string("--") + name +
                              " goes with a directional array: it needs --array FILE");
    // Without this, picture_named would accept "pattern" and the run would become mode::plot with
    // no array to draw.
    if (t.plot && std::strcmp(t.plot, "pattern") == 0)
        throw usage_error("--plot pattern draws a directional array: it needs --array FILE");
}

// The first of the options given, by name, or nullptr where none is.
const char* first_given(std::initializer_list<std::pair<const char*, bool>> given)
{
    // The order of the list decides which option a message names when several were given. In the
    // callers' lists a pointer turns into true where the option was given, with an empty value
    // too.
    for (auto [name, is_given] : given)
        if (is_given)
            return name;
    return nullptr;
}

// The night's own options without a night run.
void check_no_night_options(const option_texts& t)
{
    // Called by mode_of before the other runs are told apart, so that a night option left without
    // its run is refused and not ignored. read_night relies on this.
    if (t.to || t.departure_angles)
        throw usage_error(std::string(t.to ? "--to" : "--departure-angles") +
                          " is a receiving point's: it goes with --skywave");
    if (t.comparative)
        throw usage_error("--comparative chooses how the nighttime limits add up: it goes with --study FILE --night");
}

// --skywave: one station's skywave toward --to or along the bearings of --azimuth at --distance.
void check_skywave_options(const option_texts& t)
{
    // The options that do not belong are looked for first and the required ones afterwards, so a
    // mixed command line is told about the mixture and not about a missing --site.
    if (const char* other = first_given({{"--study", t.study}, {"--stations", t.stations}, {"--survey", t.survey},
                                         {"--night", t.night}, {"--nif", t.nif}, {"--comparative", t.comparative},
                                         {"--plot", t.plot}, {"--output", t.output_file},
                                         {"-F geojson and kml", t.map}, {"--contour", t.contour},
                                         {"--class", t.station_class}, {"--elevation", t.elevation}}))
        throw usage_error(std::string(other) + " beside --skywave: it writes one station's skywave rows");
    if (const char* ground = first_given({{"--conductivity", t.conductivity}, {"--sea", t.sea},
                                          {"--permittivity", t.permittivity}, {"--path", t.path},
                                          {"--paths", t.paths}, {"--mixed-path", t.mixed_path}}))
        throw usage_error(std::string(ground) + ": the skywave comes down from the ionosphere, over no ground");
    if (!t.site)
        throw usage_error("--skywave needs the station's --site");
    // The receiving points come one of two ways: --to by itself, or --azimuth and --distance
    // together. This test refuses a mixture, and the next refuses neither way or just half of the
    // second.
    if (t.to && (t.azimuth || t.distance))
        throw usage_error(std::string(t.azimuth ? "--azimuth" : "--distance") +
                          " beside --to: the points are one receiving point or the bearings' distances");
    if (!t.to && !(t.azimuth && t.distance))
        throw usage_error("--skywave needs its receiving points: --to LAT,LON, or --azimuth with --distance");
    // By now --to or the bearings are known to be present, so this is the case of
    // --departure-angles with the bearings.
    if (t.departure_angles && !t.to)
        throw usage_error("--departure-angles reads Figure 6a for one path: it goes with --to");
}

// --study FILE --night: the rows of one proposed station against the stations of a file at night.
void check_night_options(const option_texts& t)
{
    // --class and --comparative are left out of this list on purpose of use: read_night reads the
    // first as a night class and the second as the method of the study. --skywave is missing
    // because night_mode_of has refused it already.
    if (const char* other = first_given({{"--nif", t.nif}, {"--to", t.to}, {"--departure-angles", t.departure_angles},
                                         {"--stations", t.stations}, {"--survey", t.survey},
                                         {"--plot", t.plot}, {"--output", t.output_file},
                                         {"-F geojson and kml", t.map}, {"--contour", t.contour},
                                         {"--distance", t.distance}, {"--azimuth", t.azimuth},
                                         {"--elevation", t.elevation}}))
        throw usage_error(std::string(other) + " beside --night: the nighttime study writes a row per station");
    // Kept apart from the list above so that the message can point to --nif, the night run that
    // does take a ground.
    if (const char* ground = first_given({{"--conductivity", t.conductivity}, {"--sea", t.sea},
                                          {"--permittivity", t.permittivity}, {"--path", t.path},
                                          {"--paths", t.paths}, {"--mixed-path", t.mixed_path}}))
        throw usage_error(std::string(ground) + ": the nighttime study is of skywaves, over no ground "
                                                "(the interference-free contour is --nif's)");
    if (!t.study)
        throw usage_error("--night checks the proposed station against the stations of --study FILE");
    if (!t.site)
        throw usage_error("--night needs the proposed station's --site");
}

// --nif --study FILE: the proposed station's interference-free contour, as the contours' rows, a
// map or the contours' exhibit; those runs' own checks hold, the contour of the limit added to
// those of --contour.
void check_nif_options(const option_texts& t, bool output_given)
{
    // --contour, --azimuth, --array, --plot and the ground options pass here; the map's or the
    // contours' checks below judge them.
    if (const char* other = first_given({{"--to", t.to}, {"--departure-angles", t.departure_angles},
                                         {"--comparative", t.comparative}, {"--distance", t.distance}}))
        throw usage_error(std::string(other) + " beside --nif: the contour is of the proposed station's own limit");
    if (!t.study)
        throw usage_error("--nif finds the proposed station's limit from the stations of --study FILE");
    if (!t.site)
        throw usage_error("--nif needs the proposed station's --site");
    // The checks get a copy that looks like a plain map or contours run. The "nif" put in for
    // --contour just satisfies their tests that one was given: parse_options keeps the original
    // texts, so read_contours does not see that word and cannot reject it as no number.
    option_texts as_contours = t;
    as_contours.study = nullptr;
    as_contours.nif = false;
    if (!as_contours.contour)
        as_contours.contour = "nif";
    if (t.map)
        check_map_options(as_contours);
    else
        check_contours_options(as_contours, output_given);
}

// A night run, and what may not stand beside it.
mode night_mode_of(const option_texts& t, bool output_given)
{
    // The three flags add up as 0 or 1. The message names two: --skywave with --night, --skywave
    // with --nif or --night with --nif; where the three are given it says "--skywave and --nif".
    if (t.skywave + t.night + t.nif > 1)
        throw usage_error(std::string(t.skywave ? "--skywave" : "--night") + " and " +
                          (t.nif ? "--nif" : "--night") + ": one at a time");
    if (t.skywave) {
        check_skywave_options(t);
        return mode::skywave;
    }
    if (t.night) {
        check_night_options(t);
        return mode::night;
    }
    // What is left is --nif, as mode_of calls this with at least one of the three set.
    check_nif_options(t, output_given);
    return mode::nif;
}

// The picture --plot names, outside a survey.
picture picture_named(const char* name)
{
    // "survey" has no branch: parse_options sets picture::survey itself in a survey run, and
    // mode_of refuses --plot survey in the others.
    if (std::strcmp(name, "fig8") == 0)
        return picture::figure_8;
    if (std::strcmp(name, "fig7") == 0)
        return picture::figure_7;
    if (std::strcmp(name, "groundwave") == 0)
        return picture::groundwave;
    if (std::strcmp(name, "pattern") == 0)
        return picture::pattern;
    if (std::strcmp(name, "contours") == 0)
        return picture::contours;
    throw not_a_plot_kind(name);
}

// The run the options ask for, and what may not stand beside it.
mode mode_of(const option_texts& t, bool output_given)
{
    // The order of the tests is the rule for which run wins, and each check relies on the earlier
    // runs having returned. Help and version come first, so they are answered even when options
    // that do not fit together stand beside them.
    if (t.help)
        return mode::help;
    if (t.version)
        return mode::version;
    // Before any run's own checks, so that a misspelt kind is answered with the list of kinds and
    // not with a complaint about the mixture.
    if (t.plot && !is_plot_kind(t.plot))
        throw not_a_plot_kind(t.plot);
    // Must come before the test for --study: --night and --nif are given together with it, and
    // would otherwise be taken for a plain study.
    if (t.skywave || t.night || t.nif)
        return night_mode_of(t, output_given);
    check_no_night_options(t);
    if (t.study) {
        check_study_options(t);
        return mode::study;
    }
    // After the study, whose check refuses a map format itself. A map run is chosen by -F and not
    // by an option of its own.
    if (t.map) {
        check_map_options(t);
        if (t.output_file)
            throw usage_error("--output writes the chart of --plot: a map goes to standard output");
        return mode::map;
    }
    // The runs that place a station have returned above, so a --site still here would have no
    // effect.
    if (t.site)
        throw option_error("site", t.site,
                           "a site places the station of a map (-F geojson or kml) or of --study");
    // Must come before the test for --array alone, which refuses a survey, and before
    // check_no_array_options, so that --rms, --q, --augment and --class are let through.
    if (t.survey && t.array) {
        // A directional station's proof: its survey against its pattern.
        check_survey_options(t, output_given);
        if (t.azimuth || t.elevation)
            throw usage_error(std::string(t.azimuth ? "--azimuth" : "--elevation") +
                              " with --survey: the proof compares each radial with the pattern at "
                              "its bearing, in the horizontal plane");
        return mode::survey;
    }
    // Before the test for --array, because --array with --contour is a contour study and
    // check_array_options would refuse the contour.
    if (is_contour_study(t)) {
        check_contours_options(t, output_given);
        return mode::contours;
    }
    if (t.array) {
        check_array_options(t, output_given);
        return mode::array;
    }
    // From here on there is no array, so its options can be refused for the runs that remain.
    check_no_array_options(t);
    if (t.survey) {
        check_survey_options(t, output_given);
        return mode::survey;
    }
    if (t.plot && std::strcmp(t.plot, "survey") == 0)
        throw usage_error("--plot survey is for a field survey: it needs --survey FILE");
    if (t.plot) {
        // Three kinds can still arrive here: fig8, fig7 and groundwave. The other three have
        // returned or thrown above.
        const picture p = picture_named(t.plot);
        if (t.stations || output_given)
            throw usage_error("--plot draws one station as SVG: no --stations or --format beside it");
        if (t.columns)
            throw usage_error("--columns chooses the rows' columns: --plot draws one station as SVG");
        if (t.output_file && !*t.output_file)
            throw usage_error("--output '': no file name");
        if (p != picture::groundwave && t.field_1km)
            throw option_error(
                "field-1km", t.field_1km,
                "the charts show Figure 8's field; only --plot groundwave takes a known field");
        // The two charts have no ground in them. --plot groundwave passes, and its options are
        // read later in read_ground.
        if (p != picture::groundwave && (t.distance || t.conductivity || t.permittivity || t.sea ||
                                         t.contour || t.path || t.mixed_path))
            throw usage_error("--plot " + printable_cut(t.plot) +
                              " draws a chart: the ground wave's options go with "
                              "--plot groundwave or the rows");
        return mode::plot;
    }
    // The runs that draw have returned, so an --output still here has no chart to receive.
    if (t.output_file)
        throw usage_error("--output writes the chart of --plot: it needs --plot");
    if (t.stations) {
        // Each station comes from a line of the file, so a value here would be one too many for
        // it. --label is refused separately below, for its own reason.
        if (t.freq || t.height || t.power || t.field_1km)
            throw usage_error(
                "--stations takes the stations from its file: no --freq, --height, --power or "
                "--field-1km beside it");
        if (t.label)
            throw usage_error(
                "--label names the one station of --freq, --height and --power: a stations file "
                "labels its own");
        return mode::stations;
    }
    // With no other run asked for, the options describe one station and its rows. Options it may
    // lack, such as --freq, are not checked here.
    return mode::rows;
}

// The values of --contour V[,V...] in mV/m, each as typed for its column's name.
std::vector<contour_value> read_contours(const char* text)
{
    // The order typed is kept, and each value goes with its trimmed text: "0.5, 2" gives 0.5 with
    // "0.5" and 2 with "2".
    std::vector<contour_value> contours;
    const std::string all = text;
    std::size_t start = 0;
    // Each turn takes the text up to the next comma, and the one without a comma is the last. In
    // "0.5,2" the first comma is at 3, so the second item starts at 4. A trailing comma leaves an
    // empty last item, which is refused.
    for (;;) {
        const std::size_t comma = all.find(',', start);
        std::string item =
            all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // An item of blanks alone has no first character, and substr would throw from that
        // position, so it is made empty by hand.
        const std::size_t first = item.find_first_not_of(" \t");
        item = first == std::string::npos ? std::string()
                                          : item.substr(first, item.find_last_not_of(" \t") - first + 1);
        const char* end = nullptr;
        // For an empty item end stays null; the test below looks at item.empty() first, so end is
        // not dereferenced then. The test of *end refuses a number with something after it, such
        // as "0.5x".
        const double v = item.empty() ? 0.0 : text::decimal_value(item.c_str(), &end);
        if (item.empty() || *end != '\0')
            throw value_error{"'" + printable_cut(item) + "' is not a field in mV/m"};
        // Written as !(v > 0.0) so that a NaN, for which each comparison is false, is refused
        // together with zero and the negatives.
        if (!(v > 0.0) || !std::isfinite(v))
            throw value_error{printable_cut(item) + " mV/m: a contour is a field above 0"};
        // Two columns of one name would be two keys of one JSON object, and the same contour twice.
        if (std::any_of(contours.begin(), contours.end(),
                        [&](const contour_value& c) { return c.mv_m == v; }))
            throw value_error{printable_cut(item) + " mV/m twice: each contour once"};
        // The search for duplicates went by value and not by text, so "0.5,0.50" is refused
        // although the two were typed differently.
        contours.push_back({v, item});
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return contours;
}

// The names of --columns NAME[,NAME...], each once.
std::vector<std::string> read_column_names(const char* text)
{
    // Splits the list and refuses empty and repeated names. Whether a run has such a column is not
    // judged here.
    std::vector<std::string> names;
    const std::string all = text;
    for (std::size_t start = 0;;) {
        const std::size_t comma = all.find(',', start);
        std::string name =
            all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // For a name of blanks find_first_not_of gives npos and the whole name is erased.
        // find_last_not_of then gives npos as well, and npos + 1 wraps to 0, which is a valid
        // place to erase from in an empty string. The empty name is refused next.
        name.erase(0, name.find_first_not_of(" \t"));
        name.erase(name.find_last_not_of(" \t") + 1);
        if (name.empty())
            throw value_error{"an empty name: NAME,NAME..."};
        // Compared letter by letter, so names that differ in case count as two.
        if (std::find(names.begin(), names.end(), name) != names.end())
            throw value_error{"'" + printable_cut(name) + "' twice: each column once"};
        names.push_back(name);
        if (comma == std::string::npos)
            return names;
        start = comma + 1;
    }
}

// The one value of an option that never takes a range.
double read_single(const char* option, const char* text, const char* why)
{
    // why is the message for a range, worded by the caller for its option. Other errors keep the
    // words read_values gives them; either way read_option puts the option's name in front.
    return read_option(option, text, [q = quantity_of(option), why](const char* t) {
        const value_list v = read_values(q, t);
        if (v.is_range())
            throw value_error{why};
        return v.first();
    });
}

// The station's options and the known field.
void read_station(const option_texts& t, options& opts)
{
    // Values are set just for the options given, so an empty optional still says "omitted" to the
    // run. Nothing is required here.
    if (t.freq)
        opts.freq = read_quantity("freq", t.freq);
    if (t.height)
        opts.height = read_quantity("height", t.height);
    if (t.power)
        opts.power = read_quantity("power", t.power);
    if (t.field_1km) {
        opts.field_1km = read_single("field-1km", t.field_1km, "one field, not a range");
        // Depends on --power having been read above. With a range of powers it would be unclear at
        // which of them the field was measured.
        if (opts.power && opts.power->is_range())
            throw option_error("field-1km", t.field_1km,
                               "a field is known at one power, not a range of them");
    }
}

// The rule and the ground system, wrong for every station where they are wrong at any frequency.
void read_judging(const option_texts& t, options& opts)
{
    // A reference into opts, so the assignments below fill opts.judged itself; options omitted
    // leave its defaults in place.
    judging& j = opts.judged;
    if (t.rule)
        j.judged_by = read_option("rule", t.rule, read_rule);
    if (t.radials)
        j.radials = read_option("radials", t.radials, read_radials);
    if (t.radial_length)
        j.radial_length = read_option("radial-length", t.radial_length, read_radial_length);
    j.over_sea = t.over_sea;
    // Kept because opts.judged alone cannot tell a value that was typed from an equal default.
    opts.ground_system_given = t.radials || t.radial_length || t.over_sea;
    if (j.over_sea && (t.radials || t.radial_length))
        throw usage_error(
            "--over-sea uses Figure 8 as it stands: no --radials or --radial-length beside it");
    // Last, since it judges the settings together and needs each of them in place.
    check_judging(j);
}

// --path and --mixed-path: the grounds of a mixed path, in place of --conductivity or --sea.
void read_path(const option_texts& t, ground_options& g)
{
    if (t.mixed_path && !t.path && !t.paths)
        throw usage_error("--mixed-path is how the field crosses the grounds of --path: give --path");
    if (!t.path)
        return;
    // mode_of does not test this mixture for every run, so it is refused here, where the path is
    // about to be read.
    if (t.conductivity || t.sea || t.permittivity)
        throw usage_error(std::string("--path names its own grounds: no ") +
                          (t.conductivity ? "--conductivity"
                           : t.sea        ? "--sea"
                                          : "--permittivity") +
                          " beside it");
    // parse_path hands its error back in the result and does not throw, so it is turned into the
    // option's error here. The message shows the whole text of --path and then the piece that
    // could not be read.
    const coverage::parsed_path parsed = coverage::parse_path(t.path);
    if (parsed.error)
        throw option_error("path", t.path,
                           "'" + printable_cut(parsed.error->piece) + "': " + parsed.error->reason);
    g.path = parsed.path;
    if (t.mixed_path)
        g.mixed_path = read_option("mixed-path", t.mixed_path, [](const char* name) {
            // The names must match exactly, in lower case. Both returns have the same enum type,
            // which the lambda's deduced result needs.
            if (std::strcmp(name, "equivalent") == 0)
                return coverage::mixed_path_method::equivalent_distance;
            if (std::strcmp(name, "millington") == 0)
                return coverage::mixed_path_method::millington;
            throw value_error{"not equivalent or millington"};
        });
}

void read_ground(const option_texts& t, options& opts)
{
    // opts.run must be set before this is called, as the wording for --permittivity depends on it.
    ground_options& g = opts.ground;
    g.sea = t.sea;
    // --sea stands for a fixed pair of values, so either of them given again would contradict it.
    // The message quotes the constants the ground wave uses.
    if (t.sea && (t.conductivity || t.permittivity))
        throw usage_error("--sea is " + shortest(groundwave::sea_conductivity_ms_m) +
                          " mS/m and permittivity " + shortest(groundwave::sea_permittivity) +
                          ": no --conductivity or --permittivity beside it");
    // The conductivity and the distance may be ranges; the permittivity is one value.
    if (t.conductivity)
        g.conductivity = read_quantity("conductivity", t.conductivity);
    if (t.permittivity)
        g.permittivity = read_single("permittivity", t.permittivity,
                                     opts.run == mode::survey ? "a range; a survey is of one station"
                                                              : "one value, not a range");
    if (t.distance)
        g.distance = read_quantity("distance", t.distance);
    if (t.contour)
        g.contours = read_option("contour", t.contour, read_contours);
    read_path(t, g);
}

// A directional array's options: its nominal power and frequency are one value each.
void read_array(const option_texts& t, options& opts)
{
    // Called for the runs that take an array, and before read_station, so a range in --freq or
    // --power is reported in the array's words.
    opts.array_file = t.array;
    if (!*t.array)
        throw usage_error("--array '': no file name");
    if (t.azimuth)
        opts.azimuth = read_quantity("azimuth", t.azimuth);
    if (t.elevation) {
        opts.elevation = read_quantity("elevation", t.elevation);
        // One page shows one elevation, so a range is refused with --plot; without it the pattern
        // may be tabulated at several.
        if (t.plot && opts.elevation->count() > 1)
            throw option_error("elevation", t.elevation, "--plot pattern draws one elevation a page");
    }
    if (t.rms)
        opts.rms = read_single("rms", t.rms, "one theoretical RMS, not a range");
    if (t.q)
        opts.q = read_single("q", t.q, "one Q at the horizon, not a range");
    if (t.augment)
        opts.augment = read_option("augment", t.augment, read_augmentations);
    if (t.station_class)
        opts.station_class = read_option("class", t.station_class, read_station_class);
    // --freq and --power are read here just to refuse a range, and the result is dropped.
    // read_station reads the same texts again and stores them.
    for (auto [name, text] : {std::pair{"freq", t.freq}, {"power", t.power}})
        if (text && read_quantity(name, text).is_range())
            throw option_error(name, text, "a range; an array is one station");
}

// The night's values: the receiving point, the angles, the class and the method.
void read_night(const option_texts& t, options& opts)
{
    // Runs for every mode that reads values. --to, --departure-angles and --comparative need no
    // test of the mode, since check_no_night_options has refused them outside the night runs.
    night_request& n = opts.night;
    if (t.to) {
        const geo::site_reading reading = geo::read_site(t.to);
        if (!reading.value)
            throw option_error("to", t.to, reading.error);
        n.to = reading.value;
    }
    if (t.departure_angles)
        n.angles = read_option("departure-angles", t.departure_angles, read_departure_angles);
    // --class is read by read_night_class for --night alone; elsewhere it is the class read_array
    // takes, with a reader of its own.
    if (t.station_class && opts.run == mode::night)
        n.station_class = read_option("class", t.station_class, read_night_class);
    if (t.comparative)
        n.method = skywave::rss_method::comparative;
}

} // namespace

// Works in three steps: the scan collects texts, mode_of picks the run and refuses what does not
// fit together, and then the values are read. A bad mixture is therefore reported before a bad
// value, except that of -F, which is read during the scan. Throws usage_error for what it refuses.
// The options returned do not depend on the order in which the options were typed, but a repeated
// option keeps its last value.
options parse_options(int argc, char** argv)
{
    options opts;
    option_texts t;
    // The value 0, not 1, makes the GNU getopt_long start its internal state anew.
    optind = 0; // a fresh scan, also when called again
    opterr = 0;
    for (;;) {
        const int code = getopt_long(argc, argv, short_options, long_options, nullptr);
        if (code == -1)
            break;
        switch (code) {
        case 'f': t.freq = optarg; break;
        case 'H': t.height = optarg; break;
        case 'p': t.power = optarg; break;
        case 'F':
            // Assigned for each -F, so "-F kml -F csv" clears the map format again and the last
            // one decides. t.map always agrees with opts.map.has_value(), which lets the map run
            // dereference opts.map.
            opts.map = map_format_named(optarg);
            t.map = opts.map.has_value();
            if (!t.map)
                opts.output = format_named(optarg);
            opts.output_given = true;
            break;
        case opt_stations: t.stations = optarg; break;
        case 'h':
        case opt_help: t.help = true; break;
        case 'V':
        case opt_version: t.version = true; break;
        case opt_plot: t.plot = optarg; break;
        case 'o': t.output_file = optarg; break;
        case opt_distance: t.distance = optarg; break;
        case opt_conductivity: t.conductivity = optarg; break;
        case opt_permittivity: t.permittivity = optarg; break;
        case opt_sea: t.sea = true; break;
        case opt_contour: t.contour = optarg; break;
        case opt_field_1km: t.field_1km = optarg; break;
        case opt_rule: t.rule = optarg; break;
        case opt_radials: t.radials = optarg; break;
        case opt_radial_length: t.radial_length = optarg; break;
        case opt_over_sea: t.over_sea = true; break;
        case opt_label: t.label = optarg; break;
        case opt_survey: t.survey = optarg; break;
        case opt_columns: t.columns = optarg; break;
        case opt_site: t.site = optarg; break;
        case opt_study: t.study = optarg; break;
        case opt_path: t.path = optarg; break;
        case opt_mixed_path: t.mixed_path = optarg; break;
        case opt_paths: t.paths = optarg; break;
        case opt_array: t.array = optarg; break;
        case opt_azimuth: t.azimuth = optarg; break;
        case opt_elevation: t.elevation = optarg; break;
        case opt_rms: t.rms = optarg; break;
        case opt_q: t.q = optarg; break;
        case opt_augment: t.augment = optarg; break;
        case opt_class: t.station_class = optarg; break;
        case opt_skywave: t.skywave = true; break;
        case opt_to: t.to = optarg; break;
        case opt_departure_angles: t.departure_angles = optarg; break;
        case opt_night: t.night = true; break;
        case opt_nif: t.nif = true; break;
        case opt_comparative: t.comparative = true; break;
        // ':' comes back for a missing value because short_options begins with one; optopt holds
        // the code of the option concerned.
        case ':': throw usage_error(std::string("option '--") + option_name(optopt) + "' needs a value");
        // The rest is getopt_long's '?', and optopt tells not_an_option which kind of mistake it
        // was.
        default: throw not_an_option(argv, optopt);
        }
    }
    // getopt_long moves words that are not options to the end of argv, so whatever remains from
    // optind on is such a word. The first is named.
    if (optind < argc)
        throw usage_error("unexpected argument '" + printable_cut(argv[optind]) + "'");
    // Set before any value is read: the readers below and the choice of picture depend on it.
    opts.run = mode_of(t, opts.output_given);
    // Returns before the values are read, so "--help --freq x" still gives the help.
    if (opts.run == mode::help || opts.run == mode::version)
        return opts;
    // check_survey_options has made sure that a survey's --plot is "survey", the one kind
    // picture_named does not take.
    if (t.plot)
        opts.plot = opts.run == mode::survey ? picture::survey : picture_named(t.plot);
    const bool night = opts.run == mode::skywave || opts.run == mode::night || opts.run == mode::nif;
    // The runs whose station has a --site. They share the reading of --array and --azimuth below.
    const bool placed = opts.run == mode::map || opts.run == mode::study || night;
    // With an array, read_array takes --azimuth along with the array's other options; without one,
    // --azimuth is read by itself for the runs that go round a station. Exactly one of the two
    // branches may set opts.azimuth.
    if (t.array &&
        (opts.run == mode::array || opts.run == mode::contours || opts.run == mode::survey || placed))
        read_array(t, opts);
    else if ((opts.run == mode::contours || placed) && t.azimuth)
        opts.azimuth = read_quantity("azimuth", t.azimuth); // a map's or study's: the polygons' vertices
    // Copies the text, so opts does not point into argv. An omitted option gives no value, while
    // an empty one gives an empty string.
    auto text = [](const char* p) { return p ? std::optional<std::string>(p) : std::nullopt; };
    opts.stations = text(t.stations);
    opts.output_file = text(t.output_file);
    opts.label = text(t.label);
    opts.survey = text(t.survey);
    opts.study = text(t.study);
    if (t.site) {
        const geo::site_reading reading = geo::read_site(t.site);
        if (!reading.value)
            throw option_error("site", t.site, reading.error);
        opts.site = reading.value;
    }
    opts.paths_file = text(t.paths);
    read_night(t, opts);
    // The names are kept together with the text as typed.
    if (t.columns)
        opts.columns = column_choice{read_option("columns", t.columns, read_column_names), t.columns};
    // read_station comes before read_judging and read_ground, which sets which error is reported
    // when several values are bad: the station's, then the rule's and ground system's, then the
    // ground's.
    read_station(t, opts);
    read_judging(t, opts);
    read_ground(t, opts);
    return opts;
}

} // namespace cli
