// The command line's manners: short -h and -V, what a message shows of outside text (no byte
// that a terminal acts on, nothing longer than a line), and a frequency typed in kHz without its
// unit answered with the way to write it.
#include "cli/shown_text.h"
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <string>

namespace cli_conventions_tests {

namespace {

TEST(Conventions, ShortHelpAndVersion)
{
    EXPECT_EQ(run_cli({"-h"}).out, run_cli({"--help"}).out);
    EXPECT_EQ(run_cli({"-h"}).status, 0);
    EXPECT_EQ(run_cli({"-V"}).out, run_cli({"--version"}).out);
    EXPECT_EQ(run_cli({"-V"}).status, 0);
}

struct ShownCase {
    std::string text;
    std::string shown;
};

// Controls C0, DEL and C1 (raw and as UTF-8), the bidirectional controls, broken UTF-8 and its overlong and surrogate forms
// are escaped byte by byte; printable UTF-8 stays; the 61st character starts the cut.
TEST(Conventions, OutsideTextIsShownEscapedAndCut)
{
    const std::string sixty(60, 'x');
    const ShownCase cases[] = {
        {"75m", "75m"},
        {"\x1b[2J", "\\x1B[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f\t\r\n", "\\x7F\\x09\\x0D\\x0A"},
        {"\x9b"
         "31m",
         "\\x9B31m"}, // a C1 CSI as one byte
        {"\xc2\x9b"
         "31m",
         "\\xC2\\x9B31m"},                          // the same as UTF-8
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"}, // été
        {"\xe2\x82\xac", "\xe2\x82\xac"},           // the euro sign
        {"\xef\xbf\xbe\xef\xbf\xbf\xef\xbf\xbd",
         "\\xEF\\xBF\\xBE\\xEF\\xBF\\xBF\xef\xbf\xbd"}, // U+FFFE, U+FFFF; U+FFFD kept
        {"\xc0\xaf", "\\xC0\\xAF"},                     // an overlong '/'
        {"a\xe2\x80\xae" "b", "a\\xE2\\x80\\xAEb"},          // U+202E, right-to-left override
        {"\xe2\x81\xa6" "x\xe2\x81\xa9", "\\xE2\\x81\\xA6x\\xE2\\x81\\xA9"}, // an isolate and its end
        {"\xd8\x9c\xe2\x80\x8e\xe2\x80\x8f", "\\xD8\\x9C\\xE2\\x80\\x8E\\xE2\\x80\\x8F"}, // ALM, LRM, RLM
        {"\xe2\x80\xaa\xe2\x80\xac", "\\xE2\\x80\\xAA\\xE2\\x80\\xAC"}, // an embedding and its end
        {"\xe2\x80\xa9\xe2\x81\xaa", "\xe2\x80\xa9\xe2\x81\xaa"}, // U+2029 and U+206A, beside the set, kept
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},            // a surrogate
        {"\xe2\x82", "\\xE2\\x82"},                     // a character cut short
        {sixty, sixty},
        {sixty + "y", sixty + "... (61 characters)"},
        {"\x1b" + sixty, "\\x1B" + sixty.substr(1) + "... (61 characters)"},
        {std::string(100, '\x01'),
         [] {
             std::string s;
             for (int i = 0; i < 60; ++i)
                 s += "\\x01";
             return s + "... (100 characters)";
         }()},
        {std::string(30, 'x') + std::string(40, '\xc3'), std::string(30, 'x') +
                                                             [] {
                                                                 std::string s;
                                                                 for (int i = 0; i < 30; ++i)
                                                                     s += "\\xC3";
                                                                 return s + "... (70 characters)";
                                                             }()},
    };
    for (const ShownCase& c : cases)
        EXPECT_EQ(cli::printable_cut(c.text), c.shown) << c.text;
    EXPECT_EQ(cli::printable(sixty + "\x1b" + sixty), sixty + "\\x1B" + sixty);
}

struct ColumnsCase {
    const char* what;
    std::string text;
    std::size_t columns;
    std::string shown;
};

// Text cut to a number of columns keeps whole characters (a combining accent with its letter)
// and whole escapes, and its length note whole.
TEST(Conventions, OutsideTextIsCutToColumnsBetweenCharacters)
{
    const std::string accented = "e\xcc\x81"; // e and U+0301, one column
    const ColumnsCase cases[] = {
        {"fits", "KAAA \x1b", 9, "KAAA \\x1B"},
        {"a column short", "KAAA \x1b", 8, "... (6 characters)"},
        {"accents stay on their letters", "ab" + accented + accented + std::string(20, 'c'), 22,
         "ab" + accented + "... (26 characters)"},
        {"no room but for the note", std::string(40, 'x'), 5, "... (40 characters)"},
    };
    for (const ColumnsCase& c : cases)
        EXPECT_EQ(cli::printable_in_columns(c.text, c.columns), c.shown) << c.what;
}

struct MessageCase {
    std::vector<std::string> args;
    std::string message;
};

// Each argument a message repeats is shown escaped and cut, whichever message repeats it.
TEST(Conventions, MessagesNeverCopyControlsOrFloodTheLine)
{
    const std::string long_name(200, 'z');
    const std::string cut = std::string(60, 'z') + "... (200 characters)";
    const MessageCase cases[] = {
        {{"-H", "\x1b]0;owned\x07"}, "--height \\x1B]0;owned\\x07: not a number"},
        {{"-f", "1\x1b[2J"}, "--freq 1\\x1B[2J: unknown unit '\\x1B[2J' (MHz or kHz)"},
        {{"--format", "\x9b"
                      "0m"},
         "--format \\x9B0m: not table, csv, json, geojson or kml"},
        {{"--plot", "fig\r9"}, "--plot fig\\x0D9: not fig8, fig7, groundwave, survey, pattern or contours"},
        {{"\x1b[2J"}, "unexpected argument '\\x1B[2J'"},
        {{"--\x1b[2J"}, "unknown option '--\\x1B[2J'"},
        {{"-\x1b"}, "unknown option '-\\x1B'"},
        {{long_name}, "unexpected argument '" + cut + "'"},
        {{"-p", long_name}, "--power " + cut + ": not a number"},
        {{"--stations", "/nonexistent/" + long_name},
         "--stations /nonexistent/" + std::string(47, 'z') +
             "... (213 characters): No such file or directory"},
    };
    for (const MessageCase& c : cases) {
        const CliRun run = run_cli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "varnok: " + c.message + "\nTry 'varnok --help'.\n") << c.args[0];
    }
}

// The judging, ground-wave and survey options show their values as the others do.
TEST(Conventions, MessagesOfTheJudgingGroundAndSurveyOptionsShowTheirValuesSafely)
{
    const std::string long_name(200, 'z');
    const std::string cut = std::string(60, 'z') + "... (200 characters)";
    const std::string esc = "\\x1B]0;owned\\x07";
    const std::string raw = "\x1b]0;owned\x07";
    const temp_file file("distance,field\n1,100\n");
    const std::string survey = file.path();
    const MessageCase cases[] = {
        {{"-f", "1", "--rule", raw},
         "--rule " + esc + ": not a rule: 2016 (or current, the rule in force) or 1991"},
        {{"-f", "1", "--radials", raw}, "--radials " + esc + ": not a whole number of radials"},
        {{"-f", "1", "--radial-length", raw}, "--radial-length " + esc + ": not a number"},
        {{"-f", "1", "--radial-length", long_name}, "--radial-length " + cut + ": not a number"},
        {{"-f", "1", "--radial-length", "50\x1bm"},
         "--radial-length 50\\x1Bm: unknown unit '\\x1Bm' (wl, m, ft or deg)"},
        {{"-f", "1", "--field-1km", raw}, "--field-1km " + esc + ": not a number"},
        {{"-f", "1", "--distance", "10\x1b", "--sea"},
         "--distance 10\\x1B: unknown unit '\\x1B' (km, mi or m)"},
        {{"-f", "1", "--distance", "10", "--conductivity", raw},
         "--conductivity " + esc + ": not a number"},
        {{"-f", "1", "--distance", "10", "--conductivity", "5\x1b"},
         "--conductivity 5\\x1B: unknown unit '\\x1B' (mS/m)"},
        {{"-f", "1", "--distance", "10", "--sea", "--contour", raw + ",1"},
         "--contour " + esc + ",1: '" + esc + "' is not a field in mV/m"},
        {{"-f", "1", "--distance", "10", "--conductivity", "5", "--permittivity", raw},
         "--permittivity " + esc + ": not a number"},
        {{"-f", "1", "--distance", "10", "--conductivity", "5", "--permittivity", long_name + "1:2:3"},
         "--permittivity " + std::string(60, 'z') + "... (205 characters): not a number"},
        {{"-f", "1", "--survey", survey, "--height", raw}, "--height " + esc + ": not a number"},
        {{"-f", "1", "--plot", "fig8\x1b", "--survey", survey},
         "--plot fig8\\x1B: not fig8, fig7, groundwave, survey, pattern or contours"},
    };
    for (const MessageCase& c : cases) {
        const CliRun run = run_cli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "varnok: " + c.message + "\nTry 'varnok --help'.\n") << c.args[2];
    }
}

// A --plot that names no picture is answered with every kind there is, the survey's too, with a
// survey or without; a picture that does not go with the run keeps its own message.
TEST(Conventions, APlotNamingNoPictureIsAnsweredWithEveryKind)
{
    const temp_file file("radial,bearing,distance,field\nN,0,1,300\nN,,2,140\nN,,3,90\n");
    const std::string every_kind = ": not fig8, fig7, groundwave, survey, pattern or contours";
    const MessageCase cases[] = {
        {{"--plot", "gw"}, "--plot gw" + every_kind},
        {{"--plot", "gw", "--survey", file.path(), "-f", "1"}, "--plot gw" + every_kind},
        {{"--plot", "Survey", "--survey", file.path(), "-f", "1"}, "--plot Survey" + every_kind},
        {{"--plot", "fig7", "--survey", file.path(), "-f", "1"},
         "--plot fig7 with --survey: the survey's exhibit is --plot survey"},
    };
    for (const MessageCase& c : cases) {
        const CliRun run = run_cli(c.args);
        EXPECT_EQ(run.status, 2) << c.args[1];
        EXPECT_EQ(run.err, "varnok: " + c.message + "\nTry 'varnok --help'.\n") << c.args[1];
    }
}

// A frequency in kHz given without its unit is refused, as before, and the message says how to
// write it; one that is no frequency in kHz either gets no advice.
TEST(Conventions, AFrequencyInKilohertzWithoutItsUnitIsAnsweredWithTheUnit)
{
    const MessageCase cases[] = {
        {{"-f", "700"}, "--freq 700: 700 MHz is outside 0.54 to 1.70 MHz; for kHz write 700kHz"},
        {{"-f", " 1000 "}, "--freq  1000 : 1000 MHz is outside 0.54 to 1.70 MHz; for kHz write 1000kHz"},
        {{"-f", "540:1700:10"},
         "--freq 540:1700:10: 540 MHz is outside 0.54 to 1.70 MHz; for kHz write 540:1700:10kHz"},
        {{"-f", "2"}, "--freq 2: 2 MHz is outside 0.54 to 1.70 MHz"},
        {{"-f", "5000"}, "--freq 5000: 5000 MHz is outside 0.54 to 1.70 MHz"},
        {{"-f", "700MHz"}, "--freq 700MHz: 700 MHz is outside 0.54 to 1.70 MHz"},
    };
    for (const MessageCase& c : cases) {
        const CliRun run = run_cli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "varnok: " + c.message + "\nTry 'varnok --help'.\n") << c.args[1];
    }
}

} // namespace

} // namespace cli_conventions_tests
