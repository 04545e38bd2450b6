// The table of runs: argv in, the run it chooses or the reason it is refused out. The reasons
// are those the command line gave before the table was made (taken from that program, one case
// for each), but for the two copies that had drifted apart, which now read as one.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli_modes_tests {

namespace {

// The run of the options, or the reason they are refused.
std::string run_or_reason(std::vector<std::string> args)
{
    // The parser gets an argv laid out as main gets it, with the program's name in the first slot,
    // so the table rows hold only what a user types after it. The name has to go in before any
    // pointer is taken: an insert may move the strings, and a short string keeps its characters
    // inside itself, so pointers taken earlier would dangle. A row with no arguments still gives
    // one entry here, and so an argc of 1.
    args.insert(args.begin(), "varnok");
    // These pointers own nothing; they point into the strings of args. That is why args is taken
    // by value: the function holds its own copies for the whole parse, and they may be written to,
    // as the char* of argv requires. Don't add to, remove from or reorder args from here on.
    std::vector<char*> argv;
    // The loop variable must be a reference. By value, each pointer would lead into a copy that
    // dies at the end of its turn. An empty argument still gets a pointer, to a lone terminator,
    // so a row such as --array '' reaches the parser as two arguments and not as one.
    for (std::string& a : args)
        argv.push_back(a.data());
    // C and C++ promise main a null pointer at argv[argc], and option parsers may rely on it. It
    // is not counted: argc comes from args, not from argv. For the row -F kml, args holds 3
    // strings and argv 4 pointers, so argc is 3 and argv[3] is the null.
    argv.push_back(nullptr);
    // Only a usage_error counts as a refusal. An exception of another type leaves the function and
    // fails the test instead of being compared as if it were a reason.
    try {
        // Only the run is read from the parsed options and the rest is dropped, so a passing row
        // says that the combination was accepted and which run it leads to, not that the values
        // were stored rightly. The switch has no default label, so a compiler that warns of
        // unhandled enumerators can point to a mode added without its line here.
        switch (cli::parse_options(static_cast<int>(args.size()), argv.data()).run) {
        // The run when nothing asks for another: the row with no arguments ends here, and so does
        // one with just a frequency range, a conductivity and a distance.
        case cli::mode::rows: return "run: rows";
        // A contour value does not by itself turn the run into contours: --stations with --contour
        // 0.5 stays here. Put --array beside the two and the options are refused, since the
        // contours are of one station.
        case cli::mode::stations: return "run: stations";
        // Having --plot is not enough to end here. It gives this run for groundwave, while --plot
        // survey beside --survey, --plot pattern beside --array and --plot contours beside
        // --contour and --array each keep the run of the data they draw.
        case cli::mode::plot: return "run: plot";
        // The survey comes before the array and the plot: with --array beside it, or --plot
        // survey, the run is still this one.
        case cli::mode::survey: return "run: survey";
        // Chosen by -F kml or geojson together with --site and --contour, and kept when --array or
        // --paths is added, which without the format would give contours.
        case cli::mode::map: return "run: map";
        // Stays the run whether the grounds come from --sea or from a mixed --path, and with
        // --archived and --grounds too. Only --night and --nif lead a study elsewhere.
        case cli::mode::study: return "run: study";
        // Chosen when --contour comes with something that gives directions: --azimuth, --array or
        // --paths. It therefore wins over the array run, as in --contour 0.5 --array a.csv --plot
        // contours.
        case cli::mode::contours: return "run: contours";
        // What --array gives when no other run claims it. With --survey, --contour, --skywave or a
        // map format the same file serves that run instead.
        case cli::mode::array: return "run: array";
        // Here -f does not lead to the rows: with --near and --channels 2 it is the frequency the
        // channels are counted from.
        case cli::mode::records: return "run: records";
        // An array beside --skywave does not change the run, and the far end may be given either
        // as a point with --to or as --azimuth with --distance.
        case cli::mode::skywave: return "run: skywave";
        // A study with --night; --study alone would give the plain study.
        case cli::mode::night: return "run: night";
        // A study with --nif. It keeps the run even beside -F kml or --plot contours, though a
        // plain --study refuses -F kml and the chart of --plot fig8.
        case cli::mode::nif: return "run: nif";
        // Help wins over a refusal: --site with neither a map nor a study is refused by itself,
        // yet --site x --help ends here.
        case cli::mode::help: return "run: help";
        // The version wins in the same way: --plot fig9 -V ends here, although fig9 is not among
        // the charts that the refusal of --plot bogus lists.
        case cli::mode::version: return "run: version";
        }
        // Reached only by a value with no label above. No row expects this text, so such a run
        // fails its test and shows up in the message instead of passing for another.
        return "run: ?";
    } catch (const cli::usage_error& e) {
        // The return type is a string, so the text is copied before the exception is destroyed. It
        // comes back without a prefix, which is what tells a reason from the "run: " names above.
        return e.what();
    }
}

// One row of either table. The two tables share this type and the same check, so the table a row
// stands in decides only its name: --study with --site and --class B stands among the refused,
// beside the --class rows it contrasts with, and expects "run: study".
struct Case {
    // The program's name is left out, as run_or_reason adds it. The pointers are to string
    // literals, which live as long as the program, so copies of a Case stay valid. No entry may be
    // null, because each is later made into a std::string.
    std::vector<const char*> args; // not strings: a table of strings is costly to compile
    // Compared in full, so a changed comma or quote in a reason fails the row. When a wording
    // changes in the parser, change it in each row that repeats it.
    const char* expected; // "run: NAME" or the reason
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Case. Without it a failing row would be shown as the raw bytes of the struct, which say nothing
// of the command line. The expected text is left out since EXPECT_EQ prints it anyway.
void PrintTo(const Case& c, std::ostream* os)
{
    // The quotes keep an empty argument visible: the row --array with an empty name prints as
    // '--array' '' and not as a lone option.
    for (const char* a : c.args)
        *os << "'" << a << "' ";
}

// The fixture has no state of its own; it only brings GetParam. GoogleTest makes a new one for
// each row, so rows do not depend on their order. Both tables must name this class to reach the
// test below.
class RunsOfTheOptions : public ::testing::TestWithParam<Case> {};

// Runs once for each row of both tables. The rows are named by position from 0, as chosen_0 or
// refused_0, so a row put in the middle renames those after it; add at the end if something
// selects tests by name. The names must stay unique and hold only letters, digits and underscores.
TEST_P(RunsOfTheOptions, ChosenOrRefusedWithTheReason)
{
    // The inner braces build the vector of strings through its range constructor: the two
    // iterators cannot convert to std::string, so they are not taken as two elements. Each const
    // char* of the row becomes a string of its own, and the row itself is left untouched.
    EXPECT_EQ(run_or_reason({GetParam().args.begin(), GetParam().args.end()}), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Chosen, RunsOfTheOptions, ::testing::Values(
    Case{{}, "run: rows"},
    Case{{"-f", "1:1.7:0.1", "--conductivity", "5", "--distance", "10"}, "run: rows"},
    Case{{"--stations", "s.csv", "--sea", "--contour", "0.5"}, "run: stations"},
    Case{{"--plot", "groundwave", "--sea", "--field-1km", "100"}, "run: plot"},
    Case{{"--survey", "s.csv", "--plot", "survey", "-o", "x.svg"}, "run: survey"},
    Case{{"--survey", "s.csv", "--array", "a.csv", "--rms", "685", "--class", "B"}, "run: survey"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--paths", "p.csv"}, "run: map"},
    Case{{"-F", "geojson", "--site", "40,-89", "--contour", "0.5", "--array", "a.csv", "--azimuth", "0:350:10"}, "run: map"},
    Case{{"--study", "st.csv", "--site", "40,-89", "--sea"}, "run: study"},
    // The study takes a mixed path for the proposed station, as --help now says.
    Case{{"--study", "st.csv", "--site", "40,-89", "--path", "10:20,5", "--mixed-path", "millington"}, "run: study"},
    Case{{"--contour", "0.5", "--azimuth", "0:90:45", "--sea"}, "run: contours"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--plot", "contours"}, "run: contours"},
    Case{{"--contour", "0.5", "--paths", "p.csv", "--mixed-path", "millington"}, "run: contours"},
    Case{{"--array", "a.csv", "--plot", "pattern", "--elevation", "30"}, "run: array"},
    Case{{"--array", "a.csv", "--azimuth", "0:90:5", "--elevation", "0:60:30"}, "run: array"},
    Case{{"--records", "fcc", "--call", "KRUL", "--hours", "D", "--array-out", "a.csv"}, "run: records"},
    Case{{"--records", "fcc", "--near", "35,-106", "--within", "300", "-f", "1000kHz", "--channels", "2"}, "run: records"},
    Case{{"--study", "fcc", "--site", "40,-89", "--sea", "--archived", "--grounds", "g.csv", "--hours", "U"}, "run: study"},
    Case{{"--skywave", "--site", "40,-89", "--to", "41,-89", "--departure-angles", "10,8,12"}, "run: skywave"},
    Case{{"--skywave", "--site", "40,-89", "--azimuth", "0:90:45", "--distance", "500", "--array", "a.csv"}, "run: skywave"},
    Case{{"--study", "st.csv", "--night", "--site", "40,-89", "--class", "A", "--comparative"}, "run: night"},
    Case{{"--study", "st.csv", "--nif", "--site", "40,-89", "--paths", "p.csv", "--plot", "contours"}, "run: nif"},
    Case{{"--study", "st.csv", "--nif", "--site", "40,-89", "--sea", "--contour", "0.5", "-F", "kml"}, "run: nif"},
    Case{{"--plot", "fig9", "-V"}, "run: version"},
    Case{{"--site", "x", "--help"}, "run: help"}),
    [](const auto& param_info) { return "chosen_" + std::to_string(param_info.index); });

// Many rows break more than one rule, so they also fix which reason comes first. -F kml alone
// lacks both site and contours and is told of --site; with the site given it is told of --contour;
// with --distance 10 instead, that option is named before either. Moving a check in the parser can
// thus fail rows whose wording did not change. The order of the arguments is not meant to matter:
// --paths and --contour are swapped in two rows with one reason. Short options are reported by
// their long names, as -p 1:2:1 becomes --power 1:2:1, but -F stays as it is.
INSTANTIATE_TEST_SUITE_P(Refused, RunsOfTheOptions, ::testing::Values(
    Case{{"--records", "fcc"}, "--records needs one of --call, --facility or --near"},
    Case{{"--records", "fcc", "--call", "KRUL", "--near", "35,-106"}, "--records needs one of --call, --facility or --near"},
    Case{{"--records", "fcc", "--near", "35,-106"}, "--near needs --within KM: the distance from the point"},
    Case{{"--records", "fcc", "--call", "KRUL", "--within", "10"}, "--within goes with --near"},
    Case{{"--records", "fcc", "--near", "35,-106", "--within", "10", "--channels", "1"},
         "--channels counts channels from -f FREQ: give it"},
    Case{{"--records", "fcc", "--study", "st.csv", "--call", "KRUL"}, "--records and --study: one at a time"},
    Case{{"--call", "KRUL"}, "--call reads the station records: it goes with --records DIR"},
    Case{{"--study", "st.csv", "--site", "40,-89", "--sea", "--near", "35,-106"},
         "--near reads the station records: it goes with --records DIR"},
    Case{{"-f", "1", "--archived"}, "--archived reads the station records: it goes with --records DIR or --study DIR"},
    Case{{"--array", ""},
         "--array '': no file name"},
    Case{{"--augment", "10:10:100"},
         "--augment goes with a directional array: it needs --array FILE"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--paths", "p.csv", "--azimuth", "0:90:45"},
         "--azimuth beside --paths: the file lists its azimuths"},
    Case{{"--contour", "0.5", "--azimuth", "0", "--paths", "p.csv"},
         "--azimuth beside --paths: the file lists its azimuths"},
    Case{{"--azimuth", "0:90:45"},
         "--azimuth goes with a directional array: it needs --array FILE"},
    Case{{"--survey", "s.csv", "--array", "a.csv", "--azimuth", "0:90:45"},
         "--azimuth with --survey: the proof compares each radial with the pattern at its bearing, in the horizontal plane"},
    Case{{"--class", "B"},
         "--class goes with a directional array: it needs --array FILE"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--class", "B"},
         "--class judges an array's RMS: a map gives no verdict on it"},
    // A study's --class is its proposed station's class (73.37(a) protects a class A's contour).
    Case{{"--study", "st.csv", "--site", "40,-89", "--class", "B"}, "run: study"},
    Case{{"--plot", "fig8", "--columns", "freq_mhz"},
         "--columns chooses the rows' columns: --plot draws one station as SVG"},
    Case{{"-F", "kml", "--columns", "freq_mhz"},
         "--columns chooses the rows' columns: a map has none"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--conductivity", "5", "--paths", "p.csv"},
         "--conductivity beside --paths: the file gives each azimuth and its ground"},
    Case{{"--contour", "0.5", "--paths", "p.csv", "--conductivity", "5"},
         "--conductivity beside --paths: the file gives each azimuth and its ground"},
    Case{{"--conductivity", "5", "--survey", "s.csv"},
         "--conductivity: a survey finds the conductivity and the field at 1 km from its measurements"},
    Case{{"--contour", "0.5", "--survey", "s.csv"},
         "--contour goes with the ground wave's rows, not with --survey"},
    Case{{"--contour", "0.5", "--study", "st.csv"},
         "--contour: the study takes the contours the rule's table names"},
    Case{{"--distance", "10", "--survey", "s.csv"},
         "--distance goes with the ground wave's rows, not with --survey"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--distance", "10"},
         "--distance goes with the ground wave's rows: the contours are found along each azimuth"},
    Case{{"-F", "kml", "--distance", "10"},
         "--distance goes with the rows: a map draws the contours of --contour"},
    Case{{"--distance", "10", "--study", "st.csv"},
         "--distance: the study takes the contours the rule's table names"},
    Case{{"--elevation", "0"},
         "--elevation goes with a directional array: it needs --array FILE"},
    Case{{"--survey", "s.csv", "--array", "a.csv", "--elevation", "0"},
         "--elevation with --survey: the proof compares each radial with the pattern at its bearing, in the horizontal plane"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--elevation", "0"},
         "--elevation: a contour is of the ground wave, the pattern's horizon field"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--elevation", "0"},
         "--elevation: a map is of the ground wave, at the horizon"},
    Case{{"--study", "st.csv", "--site", "40,-89", "--elevation", "0"},
         "--elevation: a study is of the ground wave, at the horizon"},
    Case{{"-p", "1:2:1", "--field-1km", "100"},
         "--field-1km 100: a field is known at one power, not a range of them"},
    Case{{"--plot", "fig8", "--field-1km", "100"},
         "--field-1km 100: the charts show Figure 8's field; only --plot groundwave takes a known field"},
    Case{{"--field-1km", "1:2:1"},
         "--field-1km 1:2:1: one field, not a range"},
    Case{{"--plot", "fig8", "--field-1km", "1:2:1"},
         "--field-1km 1:2:1: the charts show Figure 8's field; only --plot groundwave takes a known field"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--field-1km", "100"},
         "--field-1km is the one tower's: a directional station's field comes from its pattern"},
    Case{{"--field-1km", "100", "--array", "a.csv"},
         "--field-1km is the one tower's: an array's field comes from its pattern"},
    Case{{"--field-1km", "100", "--survey", "s.csv"},
         "--field-1km: a survey finds the conductivity and the field at 1 km from its measurements"},
    Case{{"-f", "1:1.2:0.1", "--array", "a.csv"},
         "--freq 1:1.2:0.1: a range; an array is one station"},
    Case{{"--contour", "0.5", "--array", "a.csv", "-H", "0.25wl"},
         "--height is the one tower's: a directional station's field comes from its pattern"},
    Case{{"-H", "0.25wl", "--array", "a.csv"},
         "--height is the one tower's: the array file gives each tower's height"},
    Case{{"--stations", "s.csv", "--label", "K"},
         "--label names the one station of --freq, --height and --power: a stations file labels its own"},
    Case{{"--path", "10:20,5", "--mixed-path", "bogus"},
         "--mixed-path bogus: not equivalent or millington"},
    Case{{"--mixed-path", "millington"},
         "--mixed-path is how the field crosses the grounds of --path: give --path"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--mixed-path", "millington"},
         "--mixed-path: a map carries its contours over one ground (--conductivity or --sea) or one path (--path), or the paths of --paths"},
    Case{{"--study", "st.csv", "--site", "40,-89", "--mixed-path", "millington"},
         "--mixed-path: a study carries its contours over one ground (--conductivity or --sea) or one path (--path)"},
    Case{{"--survey", "s.csv", "--mixed-path", "millington"},
         "--mixed-path: a survey finds its ground from its measurements"},
    Case{{"--plot", "fig8", "-o", ""},
         "--output '': no file name"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "-o", "x.svg"},
         "--output writes the chart of --plot: a map goes to standard output"},
    Case{{"-o", "x.svg", "--study", "st.csv"},
         "--output writes the chart of --plot: a study's rows go to standard output"},
    Case{{"-o", "x.svg"},
         "--output writes the chart of --plot: it needs --plot"},
    Case{{"--over-sea", "--survey", "s.csv"},
         "--over-sea corrects the Figure 8 field: a survey measures the field itself"},
    Case{{"--over-sea", "--array", "a.csv"},
         "--over-sea corrects the one tower's Figure 8 field: not with --array"},
    Case{{"--radials", "90", "--over-sea"},
         "--over-sea uses Figure 8 as it stands: no --radials or --radial-length beside it"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--path", "10:20,5", "--paths", "p.csv"},
         "--path beside --paths: the file gives each azimuth and its ground"},
    Case{{"--contour", "0.5", "--paths", "p.csv", "--path", "10:20,5"},
         "--path beside --paths: the file gives each azimuth and its ground"},
    Case{{"--conductivity", "5", "--path", "10:20,5"},
         "--path names its own grounds: no --conductivity beside it"},
    Case{{"--permittivity", "15", "--path", "10:20,5"},
         "--path names its own grounds: no --permittivity beside it"},
    Case{{"--sea", "--path", "10:20,5"},
         "--path names its own grounds: no --sea beside it"},
    Case{{"--survey", "s.csv", "--path", "10:20,5"},
         "--path: a survey finds its ground from its measurements"},
    Case{{"--paths", "p.csv"},
         "--paths gives each azimuth's path for --contour: give --contour V,..."},
    Case{{"--study", "st.csv", "--site", "40,-89", "--paths", "p.csv"},
         "--paths: a study carries its contours over one ground (--conductivity or --sea) or one path (--path)"},
    Case{{"--survey", "s.csv", "--paths", "p.csv"},
         "--paths: a survey finds its ground from its measurements"},
    Case{{"--survey", "s.csv", "--permittivity", "1:5:1"},
         "--permittivity 1:5:1: a range; a survey is of one station"},
    Case{{"--permittivity", "1:5:1"},
         "--permittivity 1:5:1: one value, not a range"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--permittivity", "15", "--paths", "p.csv"},
         "--permittivity beside --paths: the file gives each azimuth and its ground"},
    Case{{"--contour", "0.5", "--paths", "p.csv", "--permittivity", "15"},
         "--permittivity beside --paths: the file gives each azimuth and its ground"},
    Case{{"--plot", "bogus"},
         "--plot bogus: not fig8, fig7, groundwave, survey, pattern or contours"},
    Case{{"--plot", "contours"},
         "--plot contours draws the contours of --contour: give --contour V,..."},
    Case{{"--plot", "contours", "--survey", "s.csv"},
         "--plot contours with --survey: the survey's exhibit is --plot survey"},
    Case{{"--stations", "s.csv", "--plot", "fig8"},
         "--plot draws one station as SVG: no --stations or --format beside it"},
    Case{{"--plot", "fig8", "--sea"},
         "--plot fig8 draws a chart: the ground wave's options go with --plot groundwave or the rows"},
    Case{{"--plot", "fig8", "--array", "a.csv"},
         "--plot fig8 with --array: the array's exhibit is --plot pattern"},
    Case{{"--plot", "fig8", "--survey", "s.csv"},
         "--plot fig8 with --survey: the survey's exhibit is --plot survey"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--plot", "fig8"},
         "--plot fig8 with the contours of each azimuth: their exhibit is --plot contours"},
    Case{{"--plot", "groundwave", "--array", "a.csv"},
         "--plot groundwave with --array: the array's exhibit is --plot pattern"},
    Case{{"--plot", "groundwave", "--survey", "s.csv"},
         "--plot groundwave with --survey: the survey's exhibit is --plot survey"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--plot", "groundwave"},
         "--plot groundwave with the contours of each azimuth: their exhibit is --plot contours"},
    Case{{"--plot", "pattern"},
         "--plot pattern draws a directional array: it needs --array FILE"},
    Case{{"--survey", "s.csv", "--array", "a.csv", "--plot", "pattern"},
         "--plot pattern with --survey: the survey's exhibit is --plot survey"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--plot", "pattern"},
         "--plot pattern with the contours of each azimuth: their exhibit is --plot contours"},
    Case{{"--plot", "survey"},
         "--plot survey is for a field survey: it needs --survey FILE"},
    Case{{"--plot", "survey", "--array", "a.csv"},
         "--plot survey with --array: the array's exhibit is --plot pattern"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--plot", "survey"},
         "--plot survey with the contours of each azimuth: their exhibit is --plot contours"},
    Case{{"-p", "1:2:1", "--array", "a.csv"},
         "--power 1:2:1: a range; an array is one station"},
    Case{{"--q", "10"},
         "--q goes with a directional array: it needs --array FILE"},
    Case{{"--radial-length", "0.2wl", "--survey", "s.csv"},
         "--radial-length corrects the Figure 8 field: a survey measures the field itself"},
    Case{{"--radial-length", "0.2wl", "--array", "a.csv"},
         "--radial-length corrects the one tower's Figure 8 field: not with --array"},
    Case{{"--radials", "90", "--survey", "s.csv"},
         "--radials corrects the Figure 8 field: a survey measures the field itself"},
    Case{{"--radials", "90", "--array", "a.csv"},
         "--radials corrects the one tower's Figure 8 field: not with --array"},
    Case{{"--rms", "685"},
         "--rms goes with a directional array: it needs --array FILE"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--sea", "--paths", "p.csv"},
         "--sea beside --paths: the file gives each azimuth and its ground"},
    Case{{"--contour", "0.5", "--paths", "p.csv", "--sea"},
         "--sea beside --paths: the file gives each azimuth and its ground"},
    Case{{"--conductivity", "5", "--sea"},
         "--sea is 5000 mS/m and permittivity 80: no --conductivity or --permittivity beside it"},
    Case{{"--sea", "--survey", "s.csv"},
         "--sea: a survey finds the conductivity and the field at 1 km from its measurements"},
    Case{{"--site", "40,-89"},
         "--site 40,-89: a site places the station of a map (-F geojson or kml) or of --study"},
    Case{{"--stations", "s.csv", "--array", "a.csv"},
         "--stations and --array: one at a time"},
    Case{{"-f", "1.0", "--stations", "s.csv"},
         "--stations takes the stations from its file: no --freq, --height, --power or --field-1km beside it"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--stations", "s.csv"},
         "--stations: the contours are of one station"},
    Case{{"--plot", "fig8", "--study", "st.csv"},
         "--study and --plot: one at a time"},
    Case{{"--stations", "s.csv", "--study", "st.csv"},
         "--study and --stations: one at a time"},
    Case{{"--survey", "s.csv", "--study", "st.csv"},
         "--study and --survey: one at a time"},
    Case{{"--study", "st.csv"},
         "--study needs the proposed station's --site"},
    Case{{"-F", "kml", "--study", "st.csv"},
         "--study writes rows (table, csv or json): a map is of one station's contours"},
    Case{{"--stations", "s.csv", "--survey", "s.csv"},
         "--survey and --stations: one at a time"},
    Case{{"-F", "kml", "--plot", "fig8"},
         "-F geojson and kml map one station: no --plot beside them"},
    Case{{"--stations", "s.csv", "-F", "kml"},
         "-F geojson and kml map one station: no --stations beside them"},
    Case{{"-F", "kml", "--survey", "s.csv"},
         "-F geojson and kml map one station: no --survey beside them"},
    Case{{"-F", "kml", "--site", "40,-89"},
         "-F geojson and kml need the --contour values to draw"},
    Case{{"-F", "kml"},
         "-F geojson and kml need the station's --site"},
    Case{{"--contour", "0.5", "--array", "a.csv", "--over-sea"},
         "--over-sea corrects the one tower's Figure 8 field: not with --array"},
    Case{{"--sea", "--array", "a.csv"},
         "the ground wave's options go with a station's rows, not with --array"},
    // The copies that had drifted apart: one wording wherever the rule stands.
    Case{{"--contour", "0.5", "--array", "a.csv", "--radials", "100"},
         "--radials corrects the one tower's Figure 8 field: not with --array"},
    Case{{"--array", "a.csv", "--radials", "100"},
         "--radials corrects the one tower's Figure 8 field: not with --array"},
    Case{{"-F", "kml", "--paths", "p.csv", "--site", "40,-89", "--contour", "0.5", "--sea"},
         "--sea beside --paths: the file gives each azimuth and its ground"},
    Case{{"--paths", "p.csv", "--contour", "0.5", "--sea"},
         "--sea beside --paths: the file gives each azimuth and its ground"},
    // Standard input holds one file.
    Case{{"--survey", "-", "--array", "-", "-f", "1"},
         "--survey - and --array - both read standard input: give one of them a file name"},
    Case{{"--contour", "0.5", "--paths", "-", "--array", "-"},
         "--paths - and --array - both read standard input: give one of them a file name"},
    Case{{"-F", "kml", "--site", "40,-89", "--contour", "0.5", "--paths", "-", "--array", "-"},
         "--paths - and --array - both read standard input: give one of them a file name"}),
    [](const auto& param_info) { return "refused_" + std::to_string(param_info.index); });
// clang-format on

} // namespace

} // namespace cli_modes_tests
