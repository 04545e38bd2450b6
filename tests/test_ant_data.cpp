// Station data entry, driven through the whole program from the main prompt: the selection loop,
// the frequency, power and height entries with their range checks, resets, bells and the range
// message, and the cells of the data row that each entry rewrites.
#include "app/station.h"
#include "support/program_text.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ant_data_tests {

using console::extended_key;

namespace {

// The two SELECT prompts end in "< >", and the program leaves the cursor on the blank between the
// brackets. This prompt is 72 characters long, which puts the cursor at column 71. The unit prompt
// is 39 long, which gives 38. Changing a prompt's length moves the cursor columns and the
// attribute masks expected below.
const char selection_prompt[] =
    "SELECT:  Antenna <H>eight, <F>req, <P>ower, or <Enter> to CALCULATE  < >";
const char unit_prompt[] = "SELECT:  <W>l, <F>t, <M>, or <D>eg  < >";
// Both number prompts are 31 characters long. Typing starts after one blank, so the cursor waits
// at column 33.
const char freq_prompt[] = "ENTER FREQ <0.54 to 1.70 mHz> :";
const char pwr_prompt[] = "ENTER POWER <0.01 to 50.0 kw> :";
const char range_message[] = "+++ WAVELENGTH MUST BE BETWEEN 0.05 AND 0.625 +++";

using console::key::enter;
using console::key::esc;
constexpr int start_up_bells = 2; // before the screen is drawn and with the first prompt

// The cells of 0.25 wl at 1.0 MHz, the start-up height.
const char quarter_wave_at_1_mhz[] = " 0.250|245.81| 74.92| 90.00";

// The four height cells of the data row: wl, ft, m, deg.
std::string height_cells()
{
    // Offsets into the row string count from 0, while cursor columns count from 1. The four cells
    // start at offsets 2, 11, 20 and 29 and are 6 characters wide each. The leading blanks of a
    // right-aligned number are kept, so expected strings must contain them, as in " 0.250".
    std::string row = row_text(14);
    return row.substr(2, 6) + "|" + row.substr(11, 6) + "|" + row.substr(20, 6) + "|" +
           row.substr(29, 6);
}

// The frequency cell is 5 characters wide ("1.500") and the power cell 6 (" 2.000" or "50.000"),
// so only the power strings can carry a leading blank.
std::string freq_cell() { return row_text(14).substr(38, 5); }
std::string pwr_cell() { return row_text(14).substr(46, 6); }

// The cells that only the evaluation writes: the two field cells and the class box.
std::vector<std::string> evaluation_cells()
{
    // The two 12-character field cells are joined into one string, leaving out the character
    // between them at offset 65. With the seven rows of the box the result has eight strings,
    // compared as a whole.
    std::vector<std::string> cells{row_text(14).substr(53, 12) + row_text(14).substr(66, 12)};
    for (int row = 17; row <= 23; ++row)
        cells.push_back(row_text(row));
    return cells;
}

// Each test of this fixture gets a new scenario, queues all its keys first and then calls run()
// once. The checks read the screen and the station values as they stand when the keys run out.
class EntryTest : public ::testing::Test {
protected:
    ProgramScenario scenario;

    // Queues a typed entry closed by end_key.
    void entry(const std::string& text, int end_key = enter)
    {
        // The text and its closing key go into the same queue as single keys, so the key that
        // opens the entry, such as 'f' or 'h' plus a unit, must be queued before this call.
        scenario.term.type(text);
        scenario.term.keys({end_key});
    }

    // Runs the program until the keys run out; it must still be running then.
    void run() { ASSERT_FALSE(scenario.run_program()); }

    // Counts the bells since start-up, so 0 means that the program took every key and entry
    // without complaint.
    int entry_bells() const { return scenario.term.bells - start_up_bells; }

    // The pauses of the range message (the program pauses for nothing else here).
    std::vector<ScriptedTerminal::Pause> range_pauses() const
    {
        std::vector<ScriptedTerminal::Pause> found;
        // The range message is recognised by its pause length of 3000 ms alone. The callers then
        // check the text that stood on the command line during that pause.
        for (const auto& pause : scenario.term.pauses)
            if (pause.ms == 3000)
                found.push_back(pause);
        return found;
    }
};

// ---- The selection loop ----------------------------------------------------------------------

// Tests that run the program once per case own one scenario per case, and no fixture's.
TEST(EntryOneRunPerCase, DataKeyShowsTheSelectionPromptAndWaits)
{
    for (int key : {'D', 'd'}) {
        ProgramScenario s;
        // The only key queued is the one under test, so the program is left waiting at the prompt
        // that this key opened.
        s.term.keys({key});
        ASSERT_FALSE(s.run_program());
        EXPECT_EQ(row_text(25), padded(selection_prompt));
        // The prompt's 72 characters are in reverse video and the remaining 8 of the 80 columns
        // are normal.
        EXPECT_EQ(attr_mask(25), std::string(72, '#') + std::string(8, '.'));
        EXPECT_EQ(console::wherex(), 71);
        EXPECT_EQ(console::wherey(), 25);
        EXPECT_EQ(s.term.bells, start_up_bells);
    }
}

struct DirectKey {
    int key;
    const char* prompt;
    // For F and P this is 31 prompt characters, one blank, then column 33. For H it is the blank
    // between the brackets of the unit prompt.
    int cursor_col; // where the typing (or the unit key) goes
};

TEST(EntryOneRunPerCase, FrequencyPowerAndHeightKeysOpenTheirEntryAtOnce)
{
    for (DirectKey c : {DirectKey{'F', freq_prompt, 33}, DirectKey{'f', freq_prompt, 33},
                        DirectKey{'P', pwr_prompt, 33}, DirectKey{'p', pwr_prompt, 33},
                        DirectKey{'H', unit_prompt, 38}, DirectKey{'h', unit_prompt, 38}}) {
        ProgramScenario s;
        // No 'd' comes first: these keys work straight from the main prompt, without passing
        // through the selection prompt.
        s.term.keys({c.key});
        ASSERT_FALSE(s.run_program());
        std::string prompt = c.prompt;
        // Only the prompt's own length is compared, so this check says nothing about the rest of
        // the line.
        EXPECT_EQ(row_text(25).substr(0, prompt.size()), prompt) << char(c.key);
        EXPECT_EQ(console::wherex(), c.cursor_col) << char(c.key);
        EXPECT_EQ(s.term.bells, start_up_bells) << char(c.key);
    }
}

TEST_F(EntryTest, TypingEchoesInNormalVideoBehindTheReversePrompt)
{
    // No Enter is queued, so the entry is still open when the keys run out and the line can be
    // inspected in the middle of typing.
    scenario.term.keys({'f', '1', '.'});
    run();
    EXPECT_EQ(row_text(25), padded(std::string(freq_prompt) + " 1."));
    EXPECT_EQ(attr_mask(25), std::string(31, '#') + std::string(49, '.'));
    // Typing starts at column 33, and the two characters "1." move the cursor on to 35.
    EXPECT_EQ(console::wherex(), 35);
}

TEST_F(EntryTest, AfterAnEntryTheSelectionPromptReturnsAndWaits)
{
    scenario.term.keys({'p'});
    entry("2");
    run();
    EXPECT_EQ(row_text(25), padded(selection_prompt));
    EXPECT_EQ(console::wherex(), 71);
    EXPECT_EQ(pwr_cell(), " 2.000");
}

struct SelectionKey {
    // The name becomes the suffix of the generated test name, so it must be unique within its list
    // and hold only letters, digits and underscores.
    const char* name;
    int key;
};

// GoogleTest finds PrintTo by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const SelectionKey& c, std::ostream* os) { *os << c.name; }

class KeysThatAreNoChoice : public EntryTest, public ::testing::WithParamInterface<SelectionKey> {};

// The Up arrow's second code is 72, 'H': it must be dropped, not open the height entry.
TEST_P(KeysThatAreNoChoice, RingOnceAndAskAgain)
{
    // The first 'd' opens the selection prompt. The parameter is the key pressed there, which is
    // why 'D' and 'd' themselves count as no choice in this test.
    scenario.term.keys({'d', GetParam().key});
    run();
    // Exactly one bell also covers the arrow key, which delivers two codes: reading the second one
    // as a key of its own would ring again or open an entry.
    EXPECT_EQ(entry_bells(), 1);
    EXPECT_EQ(row_text(25), padded(selection_prompt));
    EXPECT_EQ(console::wherex(), 71);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysThatAreNoChoice,
                         ::testing::Values(SelectionKey{"upper_d", 'D'}, SelectionKey{"lower_d", 'd'},
                                           SelectionKey{"letter", 'x'}, SelectionKey{"unit_w", 'w'},
                                           SelectionKey{"up_arrow", extended_key(72)},
                                           SelectionKey{"code_200", 200}, SelectionKey{"tab", 9}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(EntryOneRunPerCase, EnterEscAndQEndEntryAndTheCommandLoopTakesOver)
{
    for (int key : {enter, esc, int('Q'), int('q')}) {
        ProgramScenario s;
        s.term.keys({'d', key});
        ASSERT_FALSE(s.run_program());
        // select_prompt is the command loop's prompt, not the selection_prompt defined above.
        // Seeing it on row 25 shows that data entry has really been left.
        EXPECT_EQ(row_text(25), padded(select_prompt)) << key;
        EXPECT_EQ(s.term.bells, start_up_bells + 1) << key; // only the command loop's own bell
    }
}

// ---- Frequency ------------------------------------------------------------------------------

struct FreqCase {
    const char* name;
    const char* typed;
    int end_key;
    const char* freq_cell;
    // Height is held in wavelengths, so a new frequency leaves wl and degrees alone and rescales
    // the other two. At 1.2 MHz, 0.25 wl is 0.25 * 299.7 / 1.2 = 62.44 m.
    const char* height_cells; // the metres and feet cells follow the frequency
    int bells;
};

void PrintTo(const FreqCase& c, std::ostream* os) { *os << c.name; }

class FrequencyEntry : public EntryTest, public ::testing::WithParamInterface<FreqCase> {};

// Each case follows an accepted 1.5 MHz, so that a reset to 1.000 shows as a change.
TEST_P(FrequencyEntry, AcceptsTheRangeWithBothEndsAndResetsTheRestWithABell)
{
    const FreqCase& c = GetParam();
    // If the second entry were ignored instead of reset, the cell would still read 1.500 and the
    // case would fail.
    scenario.term.keys({'f'});
    entry("1.5");
    scenario.term.keys({'f'});
    entry(c.typed, c.end_key);
    run();
    EXPECT_EQ(freq_cell(), c.freq_cell);
    EXPECT_EQ(height_cells(), c.height_cells);
    // The bell count separates an accepted 1 from a reset to 1, which look the same on screen.
    // "1,5" is read as 1 up to the comma and accepted with no bell, while "0.539" also ends at
    // 1.000 but rings.
    EXPECT_EQ(entry_bells(), c.bells);
    // Whatever was typed, the stored value must lie within the limits. A NaN would fail both
    // comparisons, so these lines also show that "nan" is not stored.
    EXPECT_GE(app::freq, 0.54);
    EXPECT_LE(app::freq, 1.70);
    EXPECT_EQ(attr_mask(14).substr(38, 5), "#####");
    // A rejected frequency only rings. The message and its pause belong to the height entry.
    EXPECT_TRUE(range_pauses().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrequencyEntry,
    ::testing::Values(FreqCase{"lowest", "0.54", enter, "0.540", " 0.250|455.20|138.75| 90.00", 0},
                      FreqCase{"highest", "1.70", enter, "1.700", " 0.250|144.59| 44.07| 90.00", 0},
                      FreqCase{"unit_after_blank", "1.2 MHz", enter, "1.200",
                               " 0.250|204.84| 62.44| 90.00", 0},
                      FreqCase{"comma_ends_the_number", "1,5", enter, "1.000", quarter_wave_at_1_mhz, 0},
                      FreqCase{"just_below", "0.539", enter, "1.000", quarter_wave_at_1_mhz, 1},
                      FreqCase{"just_above", "1.701", enter, "1.000", quarter_wave_at_1_mhz, 1},
                      FreqCase{"empty", "", enter, "1.000", quarter_wave_at_1_mhz, 1},
                      FreqCase{"escaped", "1.2", esc, "1.000", quarter_wave_at_1_mhz, 1},
                      FreqCase{"leading_blank", " 1.2", enter, "1.000", quarter_wave_at_1_mhz, 1},
                      FreqCase{"text", "MHz", enter, "1.000", quarter_wave_at_1_mhz, 1},
                      FreqCase{"nan", "nan", enter, "1.000", quarter_wave_at_1_mhz, 1},
                      FreqCase{"overflow", "1e999", enter, "1.000", quarter_wave_at_1_mhz, 1}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// ---- Power ----------------------------------------------------------------------------------

struct PwrCase {
    const char* name;
    const char* typed;
    const char* pwr_cell;
    // Needed next to the cell text: "0x1" taken as hexadecimal would be an accepted 1 and show the
    // same " 1.000" as the reset, but without the bell.
    int bells;
};

void PrintTo(const PwrCase& c, std::ostream* os) { *os << c.name; }

class PowerEntry : public EntryTest, public ::testing::WithParamInterface<PwrCase> {};

// Each case follows an accepted 2.5 kW, so that a reset to 1.000 shows as a change.
TEST_P(PowerEntry, AcceptsTheRangeWithBothEndsAndResetsTheRestWithABell)
{
    const PwrCase& c = GetParam();
    scenario.term.keys({'p'});
    entry("2.5");
    scenario.term.keys({'p'});
    entry(c.typed);
    run();
    EXPECT_EQ(pwr_cell(), c.pwr_cell);
    EXPECT_EQ(entry_bells(), c.bells);
    EXPECT_EQ(attr_mask(14).substr(46, 6), "######");
    // Power has no part in the height conversion, so neither an accepted value nor a reset may
    // disturb these cells.
    EXPECT_EQ(height_cells(), quarter_wave_at_1_mhz);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerEntry,
    ::testing::Values(PwrCase{"lowest", "0.01", " 0.010", 0}, PwrCase{"highest", "50", "50.000", 0},
                      PwrCase{"with_unit", "12.5kW", "12.500", 0}, PwrCase{"zero", "0", " 1.000", 1},
                      PwrCase{"above", "51", " 1.000", 1}, PwrCase{"just_below", "0.0099", " 1.000", 1},
                      PwrCase{"just_above", "50.001", " 1.000", 1},
                      PwrCase{"negative", "-5", " 1.000", 1}, PwrCase{"empty", "", " 1.000", 1},
                      PwrCase{"leading_blank", " 5", " 1.000", 1},
                      PwrCase{"hexadecimal", "0x1", " 1.000", 1}, PwrCase{"nan", "nan", " 1.000", 1}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// ---- Height ---------------------------------------------------------------------------------

// 0.5 wl at 1.0 MHz: every case starts from here, so that a reset to 0.25 wl shows.
const char half_wave_at_1_mhz[] = " 0.500|491.62|149.85|180.00";

struct HeightCase {
    const char* name;
    // The key pressed at the unit prompt. The cases mix upper and lower case, since both are
    // accepted.
    char unit;
    const char* typed;
    const char* cells; // nullptr: rejected, reset to 0.25 wl
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

class HeightEntry : public EntryTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(HeightEntry, AcceptsTheRangeOrResetsWithTheMessage)
{
    const HeightCase& c = GetParam();
    // The starting height is entered through the program itself, so its bells and pauses would
    // count too. The expected totals below hold because 0.5 wl is accepted silently.
    scenario.term.keys({'h', 'w'});
    entry("0.5");
    scenario.term.keys({'h', c.unit});
    entry(c.typed);
    run();
    // The reverse video covers just the four 6-character cells and must survive the rewriting, for
    // accepted and rejected entries alike.
    EXPECT_EQ(attr_mask(14).substr(0, 36), "..######...######...######...######.");
    EXPECT_EQ(row_text(25), padded(selection_prompt));
    if (c.cells) {
        EXPECT_EQ(height_cells(), c.cells);
        // The silence matters for "-90" degrees: it is accepted as 90 and shows the same cells as
        // a reset to 0.25 wl, so only the missing bell and pause tell the two apart.
        EXPECT_EQ(entry_bells(), 0);
        EXPECT_TRUE(range_pauses().empty());
        return;
    }
    EXPECT_EQ(height_cells(), quarter_wave_at_1_mhz);
    // 0.25 is exact in binary, so the stored height can be compared for equality.
    EXPECT_EQ(app::ant_wl, 0.25);
    EXPECT_EQ(entry_bells(), 1);
    auto pauses = range_pauses();
    ASSERT_EQ(pauses.size(), 1u);
    // The message is visible only during the pause. By the time the keys run out, the selection
    // prompt has replaced it on row 25, as checked above.
    EXPECT_EQ(pauses[0].command_line, padded(range_message));
}

// Limits are tested on the converted wavelength, not on the typed figure. At 1.0 MHz 15 m is 15 /
// 299.7 = 0.05005 wl and passes, 14.9 m is 0.0497 and fails, and 188 m is 0.6273 and fails. For
// degrees the divisor is 360, so 18 and 225 land on the limits 0.05 and 0.625 themselves.
INSTANTIATE_TEST_SUITE_P(
    AtOneMegahertz, HeightEntry,
    ::testing::Values(
        HeightCase{"m_15", 'm', "15", " 0.050| 49.21| 15.00| 18.02"},
        HeightCase{"m_187", 'M', "187", " 0.624|613.50|187.00|224.62"},
        HeightCase{"m_14_9", 'm', "14.9", nullptr}, HeightCase{"m_188", 'm', "188", nullptr},
        HeightCase{"m_minus_15", 'm', "-15", nullptr},
        HeightCase{"ft_49_2", 'f', "49.2", " 0.050| 49.20| 15.00| 18.01"},
        HeightCase{"ft_49_1", 'F', "49.1", nullptr},
        HeightCase{"ft_200", 'f', "200", " 0.203|200.00| 60.96| 73.23"},
        HeightCase{"deg_18", 'd', "18", " 0.050| 49.16| 14.98| 18.00"},
        HeightCase{"deg_225", 'D', "225", " 0.625|614.52|187.31|225.00"},
        HeightCase{"deg_17_9", 'd', "17.9", nullptr}, HeightCase{"deg_225_1", 'd', "225.1", nullptr},
        HeightCase{"deg_minus_90", 'd', "-90", quarter_wave_at_1_mhz},
        HeightCase{"wl_lowest", 'w', "0.05", " 0.050| 49.16| 14.98| 18.00"},
        HeightCase{"wl_highest", 'W', "0.625", " 0.625|614.52|187.31|225.00"},
        HeightCase{"wl_minus_0_25", 'w', "-0.25", nullptr},
        HeightCase{"wl_just_above", 'w', "0.6251", nullptr}, HeightCase{"wl_nan", 'w', "nan", nullptr},
        HeightCase{"deg_overflow", 'd', "-1e999", nullptr}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(EntryOneRunPerCase, EveryWholeDegreeFrom18To225IsAccepted)
{
    // Both ends convert to the limits themselves (18 / 360 = 0.05 and 225 / 360 = 0.625), where a
    // rounding error in the conversion could reject a valid entry.
    for (int deg = 18; deg <= 225; ++deg) {
        ProgramScenario s;
        s.term.keys({'h', 'd'});
        s.term.type(std::to_string(deg));
        s.term.keys({enter});
        ASSERT_FALSE(s.run_program());
        char cell[16];
        // The degrees cell must give back the typed number after the trip through wavelengths, for
        // example " 18.00" or "225.00", always 6 characters wide.
        std::snprintf(cell, sizeof cell, "%6.2f", double(deg));
        EXPECT_EQ(row_text(14).substr(29, 6), cell) << deg;
        // A reset would show 90.00, so for an entry of 90 only the bell count can reveal a
        // rejection.
        EXPECT_EQ(s.term.bells, start_up_bells) << deg;
    }
}

TEST_F(EntryTest, ResetHeightIsConvertedForTheCurrentFrequencyAfterThePause)
{
    scenario.term.keys({'f'});
    entry("1.5");
    scenario.term.keys({'h', 'w'});
    entry("-0.25");
    // Recording is switched on before the run, so the start-up bells are recorded as well and the
    // entry's bell is the last element.
    scenario.term.record_bells = true;
    run();
    // The bell comes with the entry still on the line; the message follows for the pause.
    ASSERT_EQ(scenario.term.rows_at_bell.size(), start_up_bells + 1u);
    EXPECT_EQ(scenario.term.rows_at_bell.back(), padded("ENTER Antenna Height in wavelengths: -0.25"));
    auto pauses = range_pauses();
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].command_line, padded(range_message));
    // The reset stores 0.25 wl and converts it at 1.5 MHz: 0.25 * 299.7 / 1.5 = 49.95 m. Cells
    // computed for 1.0 MHz would read 74.92.
    EXPECT_EQ(height_cells(), " 0.250|163.87| 49.95| 90.00");
    EXPECT_EQ(freq_cell(), "1.500");
}

struct UnitKey {
    int key;
    const char* prompt;
};

TEST(EntryOneRunPerCase, EachUnitKeyShowsItsPromptAndTheTypingFollowsABlank)
{
    for (UnitKey c :
         {UnitKey{'W', "ENTER Antenna Height in wavelengths:"},
          UnitKey{'w', "ENTER Antenna Height in wavelengths:"},
          UnitKey{'F', "ENTER Antenna Height in feet:"}, UnitKey{'f', "ENTER Antenna Height in feet:"},
          UnitKey{'M', "ENTER Antenna Height in meters:"},
          UnitKey{'m', "ENTER Antenna Height in meters:"},
          UnitKey{'D', "ENTER Antenna Height in degrees:"},
          UnitKey{'d', "ENTER Antenna Height in degrees:"}}) {
        ProgramScenario s;
        // The 7 is typed but not entered, so the prompt and the echo are still on the line.
        s.term.keys({'h', c.key, '7'});
        ASSERT_FALSE(s.run_program());
        std::string prompt = c.prompt;
        EXPECT_EQ(row_text(25), padded(prompt + " 7")) << char(c.key);
        // The three normal cells after the prompt are the blank, the echoed 7 and the place for
        // the next character.
        EXPECT_EQ(attr_mask(25).substr(0, prompt.size() + 3), std::string(prompt.size(), '#') + "...")
            << char(c.key);
    }
}

TEST_F(EntryTest, EnterAtTheUnitPromptRingsAndGoesBackWithNothingChanged)
{
    scenario.term.keys({'h', 'w'});
    entry("0.5");
    // Enter leaves the unit prompt for the selection prompt. Esc, tested next, rings as well but
    // stays at the unit prompt.
    scenario.term.keys({'h', enter});
    run();
    EXPECT_EQ(entry_bells(), 1);
    EXPECT_EQ(row_text(25), padded(selection_prompt));
    EXPECT_EQ(height_cells(), half_wave_at_1_mhz);
}

TEST(EntryOneRunPerCase, EscOrAnyOtherKeyAtTheUnitPromptRingsAndAsksAgain)
{
    // An arrow rings once: its second code (80, 'P') is dropped, not read as a unit.
    for (int key : {esc, int('x'), int('h'), int('q'), extended_key(80), extended_key(32)}) {
        ProgramScenario s;
        s.term.keys({'h', key});
        ASSERT_FALSE(s.run_program());
        EXPECT_EQ(row_text(25), padded(unit_prompt)) << key;
        EXPECT_EQ(console::wherex(), 38) << key;
        EXPECT_EQ(s.term.bells, start_up_bells + 1) << key;
    }
    ProgramScenario s; // the unit asked for again is taken
    s.term.keys({'h', esc, 'x', 'w', '0', '.', '3', enter});
    ASSERT_FALSE(s.run_program());
    // One bell each for Esc and 'x'. The 'w' and the height typed after it add none.
    EXPECT_EQ(s.term.bells, start_up_bells + 2);
    EXPECT_EQ(height_cells(), " 0.300|294.97| 89.91|108.00");
}

TEST(EntryOneRunPerCase, EmptyHeightEntryRingsAndLeavesEveryCellAsItWas)
{
    struct Empty {
        const char* typed;
        int end_key;
    };
    // All three count as no entry: nothing typed, a number abandoned with Esc, and a number behind
    // a leading blank. 120 m would be a valid height at 1.0 MHz (0.400 wl), so unchanged cells
    // show that it was not used.
    for (Empty c : {Empty{"", enter}, Empty{"120", esc}, Empty{" 120", enter}}) {
        ProgramScenario s;
        s.term.keys({'h', 'w', '0', '.', '5', enter});
        s.term.keys({'h', 'm'});
        s.term.type(c.typed);
        s.term.keys({c.end_key});
        ASSERT_FALSE(s.run_program());
        EXPECT_EQ(height_cells(), half_wave_at_1_mhz) << c.typed;
        // The stored metres must still be the exact, unrounded product from the first entry, which
        // the two decimals of the cell could not show.
        EXPECT_EQ(app::ant_m, 0.5 * 299.7) << c.typed;
        EXPECT_EQ(s.term.bells, start_up_bells + 1) << c.typed;
        // Unlike an out-of-range height, an empty one brings no message and no reset, so the
        // program must not have paused at all.
        EXPECT_TRUE(s.term.pauses.empty()) << c.typed;
        EXPECT_EQ(row_text(25), padded(selection_prompt)) << c.typed;
    }
}

// ---- Recomputation when entry ends ----------------------------------------------------------

// Entry rewrites the data-row cells at once, but the field cells and the class box belong to the
// evaluation, which runs only when entry ends: until then they keep the old station's values.
// After the end they must match a start-up at the new station data.
TEST(EntryOneRunPerCase, FieldCellsAndClassBoxWaitForTheEndOfEntry)
{
    std::vector<std::string> before;
    {
        ProgramScenario s;
        // 'd' alone opens data entry and changes nothing, so these are the evaluation cells of the
        // start-up station.
        s.term.keys({'d'});
        ASSERT_FALSE(s.run_program());
        before = evaluation_cells();
    }
    std::vector<std::string> reference;
    {
        ProgramScenario s;
        // The values are set after the scenario is built and before the program runs, so the
        // evaluation at start-up already uses them and no entry is involved.
        app::freq = 1.5;
        app::pwr = 10.0;
        ASSERT_FALSE(s.run_program());
        reference = evaluation_cells();
    }
    // If both stations gave the same cells, the comparisons below would pass whether or not the
    // evaluation had waited.
    ASSERT_NE(reference, before) << "the new station data must change the evaluation";
    {
        ProgramScenario s;
        // Both entries are complete but the selection prompt is still open: the data row must show
        // the new station while the evaluation cells still equal the old ones.
        s.term.keys({'d', 'f', '1', '.', '5', enter, 'p', '1', '0', enter});
        ASSERT_FALSE(s.run_program());
        EXPECT_EQ(height_cells(), " 0.250|163.87| 49.95| 90.00");
        EXPECT_EQ(freq_cell(), "1.500");
        EXPECT_EQ(pwr_cell(), "10.000");
        EXPECT_EQ(evaluation_cells(), before);
    }
    // The same keys plus one that ends entry. Each of the four must trigger the evaluation, not
    // only Enter, whose prompt mentions CALCULATE.
    for (int end_key : {enter, esc, int('q'), int('Q')}) {
        ProgramScenario s;
        s.term.keys({'d', 'f', '1', '.', '5', enter, 'p', '1', '0', enter, end_key});
        ASSERT_FALSE(s.run_program());
        EXPECT_EQ(evaluation_cells(), reference) << end_key;
        EXPECT_EQ(row_text(25), padded(select_prompt)) << end_key;
    }
}

} // namespace

} // namespace ant_data_tests
