// The table of the command line's options (see option_table.h), and what each fills.
#include "cli/option_table.h"

#include "cli/array_options.h"
#include "cli/night_options.h"
#include "cli/option_values.h"
#include "cli/shown_text.h"
#include "cli/survey_run.h"
#include "quantities/quantities.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace cli {

// Ties each option of the command line to the function that reads its text into the shared
// options, and to its help, file role and completion words. A reader refuses a value by throwing,
// and otherwise fills its own part of the options. Some readers look at what is already there: the
// run must be set before --permittivity and --class are read, and the power, frequency and chart
// before --field-1km, --array and --elevation, whose rows stand below theirs. Rows with a null
// reader fill nothing from here. The lookups at the end find a row by id or name and spell out its
// completion words.
const std::array<plot_kind, 6> plot_kinds = {{{"fig8", picture::figure_8},
                                              {"fig7", picture::figure_7},
                                              {"groundwave", picture::groundwave},
                                              {"survey", picture::survey},
                                              {"pattern", picture::pattern},
                                              {"contours", picture::contours}}};

// geojson and kml carry format::table in the second member, so that member alone does not tell a
// map from a plain table: the third does, and it is empty for the first three names.
const std::array<format_name, 5> format_names = {{{"table", format::table, std::nullopt},
                                                  {"csv", format::csv, std::nullopt},
                                                  {"json", format::json, std::nullopt},
                                                  {"geojson", format::table, map_format::geojson},
                                                  {"kml", format::table, map_format::kml}}};

// One list serves the reader of --mixed-path, the message for an unknown name and the completion
// words, so a method added here reaches all three.
const std::array<mixed_path_name, 2> mixed_path_names = {
    {{"equivalent", coverage::mixed_path_method::equivalent_distance},
     {"millington", coverage::mixed_path_method::millington}}};

namespace {

// What the text options fill: the text as given.
template <std::optional<std::string> options::*field>
void text_into(const char* text, options& opts)
{
    // The member pointer is a template argument, which makes each instantiation a plain function
    // that fits the table's reader column. An empty text is stored too: the optional then holds an
    // empty string, which is not the same as an option not given.
    opts.*field = text;
}

// --plot: its chart; the kind is known to be one (the mode table checks it first).
void read_plot(const char* text, options& opts) { opts.plot = plot_kind_named(text)->kind; }

// Stores the name and opens nothing, so a file is not touched while the options are still being
// read. The - for standard output is kept as typed.
void read_output(const char* text, options& opts)
{
    if (!*text)
        throw usage_error("--output '': no file name");
    opts.output_file = text;
}

// A ground's permittivity is one value, and a survey's ground is one ground.
void read_permittivity(const char* text, options& opts)
{
    // The reason given for a range depends on the run, so opts.run has to be settled before this
    // reader is called; otherwise a survey would get the general wording.
    opts.ground.permittivity =
        read_single("permittivity", text,
                    opts.run == mode::survey ? survey_of_one_station : "one value, not a range");
}

// A known field is one value, at one power (--power is read above it).
void read_field_1km(const char* text, options& opts)
{
    opts.field_1km = read_single("field-1km", text, "one field, not a range");
    // Without --power there is nothing to compare and the field is taken as it is. The error is
    // put on --field-1km, as a range of powers is refused here just for standing beside a known
    // field.
    if (opts.power && opts.power->is_range())
        throw option_error("field-1km", text, "a field is known at one power, not a range of them");
}

void read_site(const char* text, options& opts)
{
    const geo::site_reading reading = geo::read_site(text);
    // The parser does not throw: a bad site comes back without a value and with its reason, which
    // becomes the option's error here. read_to and read_near follow the same pattern for their own
    // points.
    if (!reading.value)
        throw option_error("site", text, reading.error);
    opts.site = reading.value;
}

void read_path(const char* text, options& opts)
{
    const coverage::parsed_path parsed = coverage::parse_path(text);
    // The option's whole text goes into the error, and the piece that failed is quoted in the
    // reason, so that one bad section can be found in a path of many. The piece is cut and made
    // printable, since it is whatever was typed.
    if (parsed.error)
        throw option_error("path", text,
                           "'" + printable_cut(parsed.error->piece) + "': " + parsed.error->reason);
    opts.ground.path = parsed.path;
}

// The method of a mixed path, of --path or of each path of --paths (the runs refuse it beside
// neither).
void read_mixed_path(const char* text, options& opts)
{
    // The names are compared exactly, case included: millington is taken, Millington is not. The
    // lambda knows nothing of the option; it throws the bare reason, and read_option is given the
    // option's name and text.
    opts.ground.mixed_path = read_option("mixed-path", text, [](const char* name) {
        for (const mixed_path_name& m : mixed_path_names)
            if (std::strcmp(name, m.name) == 0)
                return m.method;
        // The names in the message come from the table just searched, so the two can't drift
        // apart.
        throw value_error{"not " + names_of(mixed_path_names)};
    });
}

// A directional array: its nominal frequency and power (read above it) are one value each.
void read_array(const char* text, options& opts)
{
    // Refused before the name is stored, so that a set array_file holds some text. The file itself
    // is not opened here.
    if (!*text)
        throw usage_error("--array '': no file name");
    opts.array_file = text;
    // Pointers to the two optionals let one loop check both. An option not given is passed over,
    // and a range is reported under --freq or --power with that option's own text, as the fault is
    // there and not in the --array value.
    for (auto [name, values] : {std::pair{"freq", &opts.freq}, {"power", &opts.power}})
        if (*values && (*values)->is_range())
            throw option_error(name, (*values)->text(), "a range; an array is one station");
}

void read_elevation(const char* text, options& opts)
{
    opts.elevation = read_quantity("elevation", text);
    // A list of elevations is fine for rows but not for a chart, so the count matters only when
    // opts.plot is set. This needs --plot to have been read already; its row stands above this
    // one. A list that holds a single elevation passes.
    if (opts.plot && opts.elevation->count() > 1)
        throw option_error("elevation", text, "--plot pattern draws one elevation a page");
}

// --class: an array's class for its minimum RMS, or at night the proposed station's class, which
// the night reads as A, B, C or D apart.
void read_class(const char* text, options& opts)
{
    // The two classes live in different fields with different readers: the night's tells B from D
    // and goes to opts.night, where it is B when the option is missing. With opts.run not yet set,
    // a night's class would land in the field the night does not use.
    if (opts.run == mode::night)
        opts.night.station_class = read_option("class", text, read_night_class);
    else
        opts.station_class = read_option("class", text, read_station_class);
}

// --to: the receiving point of --skywave, read as a site is.
void read_to(const char* text, options& opts)
{
    const geo::site_reading reading = geo::read_site(text);
    if (!reading.value)
        throw option_error("to", text, reading.error);
    // Kept with the night's options, apart from opts.site, because a skywave run has both the
    // station's site and this receiving point.
    opts.night.to = reading.value;
}

// A whole number of the records' options, within its bounds.
long whole_number(const char* name, const char* text, long low, long high)
{
    long v = 0;
    const char* end = text + std::strlen(text);
    // from_chars takes no leading space and no plus sign, and reports an empty text or a number
    // too large for a long through ec.
    const auto [at, ec] = std::from_chars(text, end, v);
    // at != end refuses trailing text: "12x" parses as 12 but stops at the x. A minus sign does
    // parse, so -1 is refused by the lower bound. Both bounds are themselves allowed.
    if (ec != std::errc() || at != end || v < low || v > high)
        throw option_error(name, text,
                           "not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return v;
}

void read_call(const char* text, options& opts)
{
    // Emptiness is the one thing checked; the call sign is stored as typed, with no change of
    // case.
    if (!*text)
        throw option_error("call", text, "no call sign");
    opts.records.call = text;
}

void read_facility(const char* text, options& opts)
{
    // Zero and negative ids are refused, and nine digits are the most an id may have.
    opts.records.facility = whole_number("facility", text, 1, 999999999);
}

// The records' letters of hours_operation; R and P as the records have them.
void read_hours(const char* text, options& opts)
{
    // The length is tested first for a reason: strchr also finds the terminating null, so an empty
    // text would otherwise count as a known letter. It also keeps "DN" from being read as D.
    if (std::strlen(text) != 1 || !std::strchr("DNCURPdncurp", text[0]))
        throw option_error("hours", text,
                           "not D, N, C or U (daytime, nighttime, critical hours, unlimited; R or P "
                           "as the records have them)");
    // Stored in upper case, so d and D are the same mode to the code that reads it. The cast to
    // unsigned char is needed because toupper is undefined for a negative char.
    opts.records.hours = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

void read_near(const char* text, options& opts)
{
    const geo::site_reading s = geo::read_site(text);
    if (!s.value)
        throw option_error("near", text, s.error);
    // Setting the optional also marks that a point was given; it is separate from the site of
    // --site and from the point of --to.
    opts.records.near = s.value;
}

// The channels either side of -f: the band's 117 at most.
void read_channels(const char* text, options& opts)
{
    // The bounds make the narrowing from long to int lossless. 0 is allowed and is a value of its
    // own, not the same as leaving the option out.
    opts.records.channels = static_cast<int>(whole_number("channels", text, 0, 117));
}

} // namespace

// clang-format off
const std::array<option_row, option_count> option_rows = {{
    {opt::freq, "freq", 'f', "FREQ", quantity::freq,
     [](const char* t, options& o) { o.freq = read_quantity("freq", t); },
     "@freq.base@, or with @freq.units@; @freq.range@ (default 1.0)", file_role::none, "@units"},
    {opt::height, "height", 'H', "HEIGHT", quantity::height,
     [](const char* t, options& o) { o.height = read_quantity("height", t); },
     "with its unit @height.units@; @height.range@\n"
     "(default 0.25wl)", file_role::none, "@units"},
    {opt::power, "power", 'p', "POWER", quantity::power,
     [](const char* t, options& o) { o.power = read_quantity("power", t); },
     "@power.base@, or with @power.units@; @power.range@ (default 1.0)", file_role::none, "@units"},
    {opt::stations, "stations", 0, "FILE", std::nullopt, text_into<&options::stations>,
     "the stations of a CSV file (- for standard input)\n"
     "whose header names the columns freq, height, power\n"
     "(or freq_mhz, height_wl/_m/_ft/_deg, power_kw), and\n"
     "may name rule, radials, radial_length, over_sea; its\n"
     "other columns go before varnok's in every row", file_role::input, ""},
    {opt::format, "format", 'F', "FORMAT", std::nullopt, nullptr,
     "table (the default), csv, or json (one object a line);\n"
     "geojson or kml: the contours of --contour round --site\n"
     "as polygons a degree apart (or at --azimuth) on WGS 84,\n"
     "an array's following its pattern; the site a point", file_role::none, "@formats"},
    {opt::help, "help", 'h', nullptr, std::nullopt, nullptr,
     "show this help and exit", file_role::none, ""},
    {opt::version, "version", 'V', nullptr, std::nullopt, nullptr,
     "show the version and exit", file_role::none, ""},
    {opt::plot, "plot", 0, "CHART", std::nullopt, read_plot,
     "fig8 or fig7: that figure with the station on it, or\n"
     "groundwave: its field against distance over the FCC's\n"
     "conductivities; a standalone SVG (one station: no\n"
     "ranges); survey: the exhibit of --survey; pattern:\n"
     "the exhibit of --array; contours: the contours of\n"
     "--contour around the station", file_role::none, "@plots"},
    {opt::output, "output", 'o', "FILE", std::nullopt, read_output,
     "write the chart to FILE, replaced whole (- for standard\n"
     "output; a FIFO waits for its reader)", file_role::output, ""},
    {opt::distance, "distance", 0, "D", quantity::distance,
     [](const char* t, options& o) { o.ground.distance = read_quantity("distance", t); },
     "@distance.base@, or with @distance.units@; @distance.range@", file_role::none, "@units"},
    {opt::conductivity, "conductivity", 0, "S", quantity::conductivity,
     [](const char* t, options& o) { o.ground.conductivity = read_quantity("conductivity", t); },
     "the ground's conductivity, @conductivity.range@ (needed\n"
     "for any ground-wave column, or --sea)", file_role::none, "@units"},
    {opt::permittivity, "permittivity", 0, "E", quantity::permittivity, read_permittivity,
     "the ground's relative permittivity, @permittivity.range@ (default @land_permittivity@)",
     file_role::none, ""},
    {opt::sea, "sea", 0, nullptr, std::nullopt, [](const char*, options& o) { o.ground.sea = true; },
     "sea water: @sea_conductivity@ mS/m, permittivity @sea_permittivity@", file_role::none, ""},
    {opt::contour, "contour", 0, "V,...", quantity::contour,
     [](const char* t, options& o) { o.ground.contours = read_option("contour", t, read_contours); },
     "the distance at which the field first falls to V mV/m", file_role::none, ""},
    {opt::field_1km, "field-1km", 0, "F", quantity::field, read_field_1km,
     "the station's field at 1 km in mV/m for its power, as a\n"
     "proof or a pattern's RMS gives it, instead of Figure 8's\n"
     "(the verdicts compare F scaled to 1 kW)", file_role::none, "@units"},
    {opt::rule, "rule", 0, "RULE", std::nullopt,
     [](const char* t, options& o) { o.rule = read_option("rule", t, read_rule); },
     "2016 (or current: the minimums in force since 18 Feb\n"
     "2016, the default) or 1991 (those the screen starts with)", file_role::none, "2016 current 1991"},
    {opt::radials, "radials", 0, "N", std::nullopt,
     [](const char* t, options& o) {
         // Goes into the system inside ground_system, beside the length and the over-sea flag that
         // the next two rows fill, so the three options describe one ground system and may be
         // given in part.
         o.ground_system.system.radials = read_option("radials", t, read_radials);
     },
     "radials of the ground system (default 120; 90 at least)", file_role::none, ""},
    {opt::radial_length, "radial-length", 0, "L", quantity::radial_length,
     [](const char* t, options& o) {
         o.ground_system.system.length = read_option("radial-length", t, read_radial_length);
         // The text is kept beside the value read from it. It is set second, so a length that
         // read_option refuses by throwing leaves no text behind.
         o.ground_system.length_typed = t;
     },
     "their average length with its unit @radial_length.units@\n"
     "(default 0.25wl; @radial_length.range@)", file_role::none, "@units"},
    {opt::over_sea, "over-sea", 0, nullptr, std::nullopt,
     [](const char*, options& o) { o.ground_system.system.over_sea = true; },
     "over salt water: Figure 8 as it stands, no correction", file_role::none, ""},
    {opt::label, "label", 0, "TEXT", std::nullopt, text_into<&options::label>,
     "the station's name, in the report and the chart", file_role::none, ""},
    {opt::survey, "survey", 0, "FILE", std::nullopt, text_into<&options::survey>,
     "fit a field survey (47 CFR 73.186) to the ground-wave\n"
     "curves: a CSV (- for standard input) with the columns\n"
     "distance (@distance.base@, or with @distance.units@) and field (@field.base@),\n"
     "and radial and bearing (degrees) for several radials;\n"
     "monitoring_point (yes or no) for a proof's radials;\n"
     "-p is the power of the measurements, -H the tower's\n"
     "height (points within five heights are left out);\n"
     "--permittivity is its ground's (see GROUND)", file_role::input, ""},
    {opt::columns, "columns", 0, "NAME,...", std::nullopt,
     [](const char* t, options& o) {
         // Holds both the names read and the text as typed. Braces evaluate from left to right, so
         // the list is read, and may be refused, before the pair is made.
         o.columns = column_choice{read_option("columns", t, read_column_names), t};
     },
     "only these columns (see Columns), in this order", file_role::none, ""},
    {opt::site, "site", 0, "LAT,LON", std::nullopt, read_site,
     "the station's site on WGS 84: decimal degrees, north and\n"
     "east positive, or 34-03-07.92N,118-14-37.32W", file_role::none, ""},
    {opt::study, "study", 0, "FILE", std::nullopt, text_into<&options::study>,
     "check the station (with --site) against those of a CSV\n"
     "file by the daytime allocation table of 47 CFR 73.37(a):\n"
     "columns station, site, freq, class (A, B, C, D), power,\n"
     "height or field_1km, conductivity or path\n"
     "[, permittivity, array: an array file beside the study,\n"
     "sized by rms, with q and augment, as --rms, --q and\n"
     "--augment take them]; at night (--night, --nif)\n"
     "night_power and night_array; a DIR: the records (see\n"
     "RECORDS)", file_role::input, ""},
    {opt::path, "path", 0, "P", std::nullopt, read_path,
     "a mixed path in place of one ground: S[/E]:LENGTH,...,S\n"
     "from the station out (S in mS/m or sea, E the\n"
     "permittivity, LENGTH in km or with a unit), the last\n"
     "running on: 10:20,5:30,15 (73.183(d))", file_role::none, ""},
    {opt::mixed_path, "mixed-path", 0, "M", std::nullopt, read_mixed_path,
     "equivalent (the equivalent distance method, the\n"
     "default) or millington", file_role::none, "@mixed_paths"},
    {opt::paths, "paths", 0, "FILE", std::nullopt, text_into<&options::paths_file>,
     "a CSV of azimuth (degrees true), path: the contours of\n"
     "--contour along each azimuth over its own path (as\n"
     "--path writes it, or a bare conductivity), one row an\n"
     "azimuth; --plot contours draws them around the station", file_role::input, ""},
    {opt::array, "array", 0, "FILE", std::nullopt, read_array,
     "a directional array (47 CFR 73.150): a CSV (- for\n"
     "standard input), one tower a line, with the columns\n"
     "field_ratio, phase, spacing, orientation, height, and\n"
     "tower, top_loading, upper_height, upper_top_loading;\n"
     "angles in degrees, spacings and heights also with a\n"
     "unit (wl, deg; m or ft with -f); -p its nominal power", file_role::input, ""},
    {opt::azimuth, "azimuth", 0, "LIST", quantity::bearing,
     [](const char* t, options& o) { o.azimuth = read_quantity("azimuth", t); },
     "azimuths, @bearing.range@: one row per azimuth", file_role::none, "@units"},
    {opt::elevation, "elevation", 0, "LIST", quantity::elevation, read_elevation,
     "elevations, @elevation.range@ (default 0)", file_role::none, "@units"},
    {opt::rms, "rms", 0, "MV", quantity::field,
     [](const char* t, options& o) { o.rms = read_single("rms", t, "one theoretical RMS, not a range"); },
     "the theoretical RMS, @field.range@ (default: the\n"
     "largest the power of -p allows)", file_role::none, "@units"},
    {opt::q, "q", 0, "MV", quantity::field,
     [](const char* t, options& o) { o.q = read_single("q", t, "one Q at the horizon, not a range"); },
     "a non-standard Q at the horizon, mV/m", file_role::none, "@units"},
    {opt::augment, "augment", 0, "AZ:SPAN:FIELD,...", std::nullopt,
     [](const char* t, options& o) { o.augment = read_option("augment", t, read_augmentations); },
     "the augmentations of 73.152", file_role::none, ""},
    {opt::station_class, "class", 0, "C", std::nullopt, read_class,
     "A, B, C or D: judge the RMS by the class minimum; in a\n"
     "study or at night, the proposed station's class (B\n"
     "without it)", file_role::none, "A B C D"},
    {opt::skywave, "skywave", 0, nullptr, std::nullopt, nullptr,
     "the station's skywave (47 CFR 73.185, 73.190) at --to or\n"
     "at each --distance along each --azimuth", file_role::none, ""},
    {opt::to, "to", 0, "LAT,LON", std::nullopt, read_to,
     "the receiving point of --skywave, as --site takes a site", file_role::none, ""},
    {opt::departure_angles, "departure-angles", 0, "A1,A2,A3", std::nullopt,
     [](const char* t, options& o) {
         // Sets an optional, so a run can tell an engineer's angles from none given. The count of
         // three and the order of the second and third are checked in read_departure_angles.
         o.night.angles = read_option("departure-angles", t, read_departure_angles);
     },
     "an engineer's reading of Figure 6a\n"
     "for --to: the angles of curves 1, 2 and 3, degrees", file_role::none, ""},
    {opt::night, "night", 0, nullptr, std::nullopt, nullptr,
     "with --study: the nighttime check of 47 CFR 73.182\n"
     "against the stations of the file", file_role::none, ""},
    {opt::nif, "nif", 0, nullptr, std::nullopt, nullptr,
     "with --study: the interference-free contour, the ground\n"
     "wave falling to the station's own nighttime limit", file_role::none, ""},
    {opt::comparative, "comparative", 0, nullptr, std::nullopt,
     [](const char*, options& o) { o.night.method = skywave::rss_method::comparative; },
     "with --night: the others' limits by 73.182(k)'s\n"
     "alternate method for comparative studies", file_role::none, ""},
    {opt::records, "records", 0, "DIR", std::nullopt,
     [](const char* t, options& o) { o.records.directory = t; },
     "the FCC's AM station records: the directory of the\n"
     "tables facility, application, am_eng_data, am_ant_sys,\n"
     "am_towers and am_augs (.dat, or their zips)", file_role::input, ""},
    {opt::call, "call", 0, "CALL", std::nullopt, read_call,
     "the station of the call sign: a row per mode", file_role::none, ""},
    {opt::facility, "facility", 0, "ID", std::nullopt, read_facility,
     "the station of the facility id: a row per mode", file_role::none, ""},
    {opt::hours, "hours", 0, "H", std::nullopt, read_hours,
     "the mode by the records' letter: D, N, C or U", file_role::none, "D N C U"},
    {opt::array_out, "array-out", 0, "FILE", std::nullopt,
     [](const char* t, options& o) { o.records.array_out = t; },
     "write the mode's array file, as --array reads it (with\n"
     "--near, the directory of the stations' array files)", file_role::output, ""},
    {opt::near, "near", 0, "LAT,LON", std::nullopt, read_near,
     "the stations within --within of the point, nearest\n"
     "first, as a study file", file_role::none, ""},
    {opt::within, "within", 0, "KM", quantity::distance,
     [](const char* t, options& o) {
         // Its row reads quantity::distance, as --distance does, so the help and the completion
         // offer the same units for both. The field is in km, and a range is refused because the
         // option is one limit.
         o.records.within_km = read_single("within", t, "a range; --within is one distance");
     },
     "the distance of --near, @distance.range@", file_role::none, "@units"},
    {opt::channels, "channels", 0, "N", std::nullopt, read_channels,
     "the stations of --near within N channels of 10 kHz of -f", file_role::none, ""},
    {opt::archived, "archived", 0, nullptr, std::nullopt,
     [](const char*, options& o) { o.records.archived = true; },
     "archived and superseded records too", file_role::none, ""},
    {opt::grounds, "grounds", 0, "FILE", std::nullopt,
     [](const char* t, options& o) { o.records.grounds = t; },
     "a CSV of call, and conductivity (and permittivity) or\n"
     "path: the record stations' grounds in a study over the\n"
     "records, --conductivity for the others", file_role::input, ""},
}};
// clang-format on

const option_row& row_of(opt o)
{
    // The id is the index, so the rows must stand in the order of the opt values, and a new option
    // needs its row at the same place as its id.
    const option_row& row = option_rows[static_cast<std::size_t>(o)];
    // Guards that order. A row put in the wrong place would otherwise hand one option's reader and
    // help to another. It is a logic_error and not a usage_error, since the fault lies in the
    // table and not in what the user typed.
    if (row.id != o)
        throw std::logic_error(std::string("the option table is out of order at --") + row.name);
    return row;
}

// Finds a row by its whole long name, without dashes, as the table writes it: "freq" is found,
// "fre" and "--freq" are not. The pointer is into the static table, so it stays valid and is not
// the caller's to free.
const option_row* row_named(const std::string& name)
{
    for (const option_row& row : option_rows)
        if (name == row.name)
            return &row;
    // An unknown name is an ordinary result here, not an error, so the caller has to test the
    // pointer before using it.
    return nullptr;
}

const plot_kind* plot_kind_named(const char* name)
{
    for (const plot_kind& p : plot_kinds)
        if (std::strcmp(name, p.name) == 0)
            return &p;
    // Null for a name that is no chart. read_plot uses the result without a test, so the name has
    // to be checked before that reader is called.
    return nullptr;
}

// Gives the words a shell may offer after the option, separated by spaces. A completion starting
// with @ stands for a list built from the tables, so that a new unit, format or chart is offered
// without an edit here; other text is returned as written.
std::string completion_words(const option_row& row)
{
    const std::string words = row.completion;
    // A row marked @units must name a quantity, because row.reads is dereferenced without a test.
    // Units with an empty name are passed over, as they would add nothing but a stray space.
    if (words == "@units") {
        std::string names;
        for (const units::unit& u : units::facts_of(*row.reads))
            if (*u.name)
                names += (names.empty() ? "" : " ") + std::string(u.name);
        return names;
    }
    // Generic because the three name tables have different element types and share just a name
    // member. The space goes before every word but the first, so mixed_path_names gives
    // "equivalent millington" with none at either end.
    auto joined = [](const auto& list) {
        std::string all;
        for (const auto& item : list)
            all += (all.empty() ? "" : " ") + std::string(item.name);
        return all;
    };
    if (words == "@formats")
        return joined(format_names);
    if (words == "@plots")
        return joined(plot_kinds);
    if (words == "@mixed_paths")
        return joined(mixed_path_names);
    // Fixed lists such as "A B C D" end here, and so does the empty text of an option with nothing
    // to offer.
    return words;
}

} // namespace cli
