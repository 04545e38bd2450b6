// The command line's options read once: argv in, the typed options or the usage error out. Each
// value comes out in its base unit (MHz, kW, km, mS/m) or, for a height, in its own unit; each
// error names the option and its value as typed.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace cli_options_tests {

namespace {

// Builds the argument array that a program's main would receive. args is taken by value because
// its strings back the char pointers handed to the parser; those pointers hold only until this
// function returns.
cli::options parse(std::vector<std::string> args)
{
    // The program's name takes argv[0], so the first real argument sits at index 1. It goes in
    // before any pointer is taken, since inserting into the vector moves its strings and would
    // leave earlier pointers dangling.
    args.insert(args.begin(), "varnok");
    std::vector<char*> argv;
    // By reference, not by value: data() of a loop copy would dangle as soon as the loop moved on.
    for (std::string& a : args)
        argv.push_back(a.data());
    // The C convention wants argv[argc] to be null. The count passed on comes from args, so the
    // null is not counted: {"-f", "1"} gives argc 3 and four pointers.
    argv.push_back(nullptr);
    return cli::parse_options(static_cast<int>(args.size()), argv.data());
}

// The names open each summary, so they must match the expected texts of the table below. With no
// default label, a compiler that checks switches over enums can point out a mode added without its
// name.
const char* mode_name(cli::mode m)
{
    switch (m) {
    case cli::mode::rows: return "rows";
    case cli::mode::stations: return "stations";
    case cli::mode::plot: return "plot";
    case cli::mode::survey: return "survey";
    case cli::mode::map: return "map";
    case cli::mode::study: return "study";
    case cli::mode::contours: return "contours";
    case cli::mode::array: return "array";
    case cli::mode::records: return "records";
    case cli::mode::skywave: return "skywave";
    case cli::mode::night: return "night";
    case cli::mode::nif: return "nif";
    case cli::mode::help: return "help";
    case cli::mode::version: return "version";
    }
    // Reached only by a value that has no case above; the "?" then shows up in the failing
    // comparison.
    return "?";
}

// The enumerator's number is the index, unchecked, so the names must stand in the order in which
// cli::height_unit declares its units, and a new unit needs its name here too.
const char* unit_name(cli::height_unit u)
{
    static const char* const names[] = {"wl", "m", "ft", "deg"};
    return names[static_cast<int>(u)];
}

// A list as "first..last (count)", or its one value.
std::string values(const cli::value_list& v)
{
    // The stream keeps its default six significant digits, and the expected texts rely on that: 10
    // miles are 16.09344 km and print as 16.0934, 200 miles are 321.8688 km and print as 321.869.
    std::ostringstream s;
    s << v.first();
    // A single value is printed bare. A range shows its ends and count: 540:1700:10kHz runs from
    // 0.54 to 1.7 MHz in (1700 - 540) / 10 + 1 = 117 values.
    if (v.count() > 1)
        s << ".." << v.last() << " (" << v.count() << ")";
    return s.str();
}

// What the options hold beyond their defaults, in a fixed order.
std::string summary(const cli::options& o)
{
    // Each part is added only when its option is set, so comparing the whole text also catches an
    // option that was set without being asked for. The order is that of the code, not of the
    // command line: --distance typed before --conductivity still comes out after it.
    std::ostringstream s;
    s << mode_name(o.run);
    if (o.freq)
        s << "; freq " << values(*o.freq);
    // The unit is printed with the number because a height is not converted: 246ft stays 246 ft,
    // while 250W becomes a power of 0.25.
    if (o.height)
        s << "; height " << values(*o.height) << " " << unit_name(o.height->unit());
    if (o.power)
        s << "; power " << values(*o.power);
    if (o.field_1km)
        s << "; field " << *o.field_1km;
    if (o.stations)
        s << "; stations " << *o.stations;
    if (o.survey)
        s << "; survey " << *o.survey;
    // The flag decides, not the format's value, so a format that was merely defaulted stays out of
    // the summary.
    if (o.output_given)
        s << "; format "
          << (o.output == cli::format::csv    ? "csv"
              : o.output == cli::format::json ? "json"
                                              : "table");
    if (o.plot) {
        static const char* const pictures[] = {"fig8", "fig7", "groundwave", "survey", "contours"};
        s << "; plot " << pictures[static_cast<int>(*o.plot)];
    }
    if (o.output_file)
        s << "; to " << *o.output_file;
    if (o.label)
        s << "; label " << *o.label;
    // Rule and radials hold a value even when nothing was typed, so there is no empty state to
    // test. They are compared with freshly built options instead, and typing the default leaves no
    // trace: --rule current adds nothing, --rule 1991 adds "rule 1991".
    const cli::options defaults;
    if (o.rule != defaults.rule)
        s << "; rule " << antenna::rule_name(o.rule);
    const antenna::ground_system& system = o.ground_system.system;
    if (system.radials != defaults.ground_system.system.radials)
        s << "; radials " << system.radials;
    // Judged by the text typed, not by comparison with the default, so a length that happens to
    // equal the default is still shown.
    if (!o.ground_system.length_typed.empty())
        s << "; radial length " << system.length.value << " " << unit_name(system.length.unit);
    if (system.over_sea)
        s << "; over sea";
    const cli::ground_options& g = o.ground;
    if (g.sea)
        s << "; sea";
    if (g.conductivity)
        s << "; conductivity " << values(*g.conductivity);
    if (g.permittivity)
        s << "; permittivity " << *g.permittivity;
    if (g.distance)
        s << "; distance " << values(*g.distance);
    // Both the number and the text as typed are shown, since the options keep the two: .50 gives
    // "0.5 as .50". Blanks around an entry are gone from its text, as " 2 " gives "2 as 2".
    for (const cli::contour_value& c : g.contours)
        s << "; contour " << c.mv_m << " as " << c.typed;
    // The method for mixed paths is named only beside a path; without one the summary says nothing
    // of it.
    if (g.path)
        s << "; path " << coverage::path_text(*g.path) << " by "
          << (g.mixed_path == coverage::mixed_path_method::millington ? "millington" : "equivalent");
    if (o.paths_file)
        s << "; paths " << *o.paths_file;
    if (o.azimuth)
        s << "; azimuth " << values(*o.azimuth);
    // One part per name, in the order held, so a blank left on a name or a changed order shows in
    // the comparison.
    if (o.columns)
        for (const std::string& name : o.columns->names)
            s << "; column " << name;
    return s.str();
}

// One command line and its outcome. Exactly one of options and error is set; the null one tells
// the test which outcome is wrong. The name becomes part of the test's name, so it must be unique
// and made of letters, digits and underscores.
struct Parsed {
    const char* name;
    std::vector<std::string> args;
    const char* options; // the summary, or nullptr for an error
    const char* error;   // the usage error's line, without "varnok: "
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Parsed. Without
// it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Parsed& c, std::ostream* os) { *os << c.name; }

class OptionsRead : public ::testing::TestWithParam<Parsed> {};

// Runs one row of the table through parse and checks whichever way it ends: a normal return
// against the summary, a usage_error against the message. An exception of another type is not
// caught here and fails the test.
TEST_P(OptionsRead, IntoTheirValuesOrTheUsageError)
{
    const Parsed& c = GetParam();
    try {
        const cli::options o = parse(c.args);
        // A null here means the row expected an error. ASSERT leaves the test at once, which keeps
        // the next line from comparing a string with a null pointer, and the message shows what
        // was accepted instead.
        ASSERT_TRUE(c.options) << "accepted: " << summary(o);
        EXPECT_EQ(summary(o), c.options);
    } catch (const cli::usage_error& e) {
        // The mirror case: the row expected options but the parser refused. The parser's own words
        // go into the failure message.
        ASSERT_TRUE(c.error) << "refused: " << e.what();
        // Compares the characters, not the pointers, and the whole line, so a change of wording in
        // the parser needs the same change in the table.
        EXPECT_STREQ(e.what(), c.error);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Argv, OptionsRead, ::testing::Values(
    Parsed{"nothing_but_a_format", {"-F", "csv"}, "rows; format csv", nullptr},
    Parsed{"kilohertz_in_megahertz", {"-f", "1200kHz"}, "rows; freq 1.2", nullptr},
    Parsed{"a_range_counted", {"-f", "540:1700:10kHz"}, "rows; freq 0.54..1.7 (117)", nullptr},
    Parsed{"height_keeps_its_unit", {"-H", "246ft", "-p", "250W"}, "rows; height 246 ft; power 0.25", nullptr},
    Parsed{"the_last_of_an_option_given_twice", {"-f", "0.8", "--freq", "1.1"}, "rows; freq 1.1", nullptr},
    Parsed{"a_list_of_distances", {"--distance", "10, 50,100,200mi", "--conductivity", "5"},
           "rows; conductivity 5; distance 16.0934..321.869 (4)", nullptr},
    Parsed{"miles_in_kilometres", {"--distance", "10mi", "--conductivity", "5"},
           "rows; conductivity 5; distance 16.0934", nullptr},
    Parsed{"sea_is_a_flag_not_a_conductivity", {"--sea", "--contour", "0.5"},
           "rows; sea; contour 0.5 as 0.5", nullptr},
    Parsed{"contours_keep_their_text", {"--conductivity", "5", "--contour", " 2 ,.50"},
           "rows; conductivity 5; contour 2 as 2; contour 0.5 as .50", nullptr},
    Parsed{"judging", {"--rule", "1991", "--radials", "90", "--radial-length", "50m"},
           "rows; rule 1991; radials 90; radial length 50 m", nullptr},
    Parsed{"over_sea", {"--over-sea"}, "rows; over sea", nullptr},
    Parsed{"known_field", {"--field-1km", "300mV/m", "-p", "5"}, "rows; power 5; field 300", nullptr},
    Parsed{"stations_file", {"--stations", "-", "--rule", "current"}, "stations; stations -", nullptr},
    Parsed{"plot", {"--plot", "fig7", "-o", "x.svg", "--label", "KAAA"},
           "plot; plot fig7; to x.svg; label KAAA", nullptr},
    Parsed{"groundwave_picture", {"--plot", "groundwave", "--conductivity", "8", "--permittivity", "4"},
           "plot; plot groundwave; conductivity 8; permittivity 4", nullptr},
    Parsed{"survey", {"--survey", "s.csv", "-f", "1.0", "-H", "80m", "--plot", "survey"},
           "survey; freq 1; height 80 m; survey s.csv; plot survey", nullptr},
    Parsed{"columns_trimmed_in_their_order", {"--columns", "rule, freq_mhz"}, "rows; column rule; column freq_mhz", nullptr},
    Parsed{"columns_with_a_survey_chart", {"--survey", "s.csv", "--plot", "survey", "--columns", "radial"}, nullptr,
           "--columns chooses the rows' columns: --plot survey writes SVG"},
    Parsed{"help_before_a_bad_value", {"-f", "9", "--help"}, "help", nullptr},
    Parsed{"version", {"-V"}, "version", nullptr},
    Parsed{"freq_outside", {"-f", "0.4"}, nullptr, "--freq 0.4: 0.4 MHz is outside 0.54 to 1.70 MHz"},
    Parsed{"freq_in_khz_without_unit", {"-f", "700"}, nullptr,
           "--freq 700: 700 MHz is outside 0.54 to 1.70 MHz; for kHz write 700kHz"},
    Parsed{"height_without_unit", {"-H", "75"}, nullptr, "--height 75: a height needs its unit: wl, m, ft or deg"},
    Parsed{"power_unit", {"-p", "5kV"}, nullptr, "--power 5kV: unknown unit 'kV' (kW or W)"},
    Parsed{"field_a_range", {"--field-1km", "100:200:50"}, nullptr, "--field-1km 100:200:50: one field, not a range"},
    Parsed{"field_at_powers", {"-p", "1:2:1", "--field-1km", "300"}, nullptr,
           "--field-1km 300: a field is known at one power, not a range of them"},
    Parsed{"rule", {"--rule", "2001"}, nullptr, "--rule 2001: not a rule: 2016 (or current, the rule in force) or 1991"},
    Parsed{"radials_few", {"--radials", "80"}, nullptr,
           "--radials 80: 80 radials are fewer than the 90 that 73.189(b)(4) allows; a field survey "
           "(73.189(b)(5)) is the way to show such a ground system"},
    Parsed{"radial_length_a_range", {"--radial-length", "0.2:0.3:0.1wl"}, nullptr,
           "--radial-length 0.2:0.3:0.1wl: one length, not a range"},
    Parsed{"over_sea_with_radials", {"--over-sea", "--radials", "90"}, nullptr,
           "--over-sea uses Figure 8 as it stands: no --radials or --radial-length beside it"},
    Parsed{"sea_with_conductivity", {"--sea", "--conductivity", "5"}, nullptr,
           "--sea is 5000 mS/m and permittivity 80: no --conductivity or --permittivity beside it"},
    Parsed{"permittivity_a_range", {"--permittivity", "1:5:1"}, nullptr, "--permittivity 1:5:1: one value, not a range"},
    Parsed{"survey_permittivity_a_range", {"--survey", "s.csv", "--permittivity", "1:5:1"}, nullptr,
           "--permittivity 1:5:1: a range; a survey is of one station"},
    Parsed{"contour_twice", {"--contour", "0.5,.50"}, nullptr, "--contour 0.5,.50: .50 mV/m twice: each contour once"},
    Parsed{"contour_not_a_field", {"--contour", "1,x"}, nullptr, "--contour 1,x: 'x' is not a field in mV/m"},
    Parsed{"contour_zero", {"--contour", "0"}, nullptr, "--contour 0: 0 mV/m: a contour is a field above 0"},
    Parsed{"distance_outside", {"--distance", "6000"}, nullptr, "--distance 6000: 6000 km is outside 0.1 to 5000 km"},
    Parsed{"format", {"-F", "xml"}, nullptr, "--format xml: not table, csv, json, geojson or kml"},
    Parsed{"plot_kind", {"--plot", "fig9"}, nullptr, "--plot fig9: not fig8, fig7, groundwave, survey, pattern or contours"},
    Parsed{"chart_with_ground", {"--plot", "fig8", "--sea"}, nullptr,
           "--plot fig8 draws a chart: the ground wave's options go with --plot groundwave or the rows"},
    Parsed{"chart_with_known_field", {"--plot", "fig7", "--field-1km", "x"}, nullptr,
           "--field-1km x: the charts show Figure 8's field; only --plot groundwave takes a known field"},
    // The run's conflicts are named before any value is read.
    Parsed{"stations_beside_a_bad_freq", {"--stations", "f.csv", "-f", "9"}, nullptr,
           "--stations takes the stations from its file: no --freq, --height, --power or --field-1km beside it"},
    Parsed{"survey_with_radials", {"--survey", "s.csv", "--radials", "90"}, nullptr,
           "--radials corrects the Figure 8 field: a survey measures the field itself"},
    Parsed{"unknown_option", {"--frq", "1"}, nullptr, "unknown option '--frq'"},
    Parsed{"ambiguous_option", {"--r", "1"}, nullptr, "ambiguous option '--r': --rule or --radials or --radial-length or --rms or --records"},
    Parsed{"missing_value", {"--freq"}, nullptr, "option '--freq' needs a value"},
    Parsed{"value_for_a_flag", {"--sea=1"}, nullptr, "option '--sea' takes no value"},
    Parsed{"an_argument", {"-f", "1", "x"}, nullptr, "unexpected argument 'x'"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

} // namespace

} // namespace cli_options_tests
