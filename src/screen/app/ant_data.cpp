// Station data entry on the command line (row 25). The selection loop offers the height, the
// frequency and the power and ends on Enter, Esc or Q, after which the caller evaluates again;
// a command key other than D goes straight to its entry. Each entry rewrites only the data-row
// cells of the values it changes, with plain output so that they keep their reverse video.
// Values outside their range are put back to a default: silently for frequency and power, with
// a message and a pause for the height.
#include "app/ant_data.h"

#include "antenna/antenna.h"
#include "app/evaluation.h"
#include "antenna/evaluate.h"
#include "app/data_row.h"
#include "app/station.h"
#include "conlib/conlib.h"
#include "console/console.h"
#include "text/decimal_text.h"

#include <cmath>

namespace app {
namespace {

constexpr int entry_width = 10;
constexpr int range_message_ms = 3000;

const char selection_prompt[] =
    "SELECT:  Antenna <H>eight, <F>req, <P>ower, or <Enter> to CALCULATE  < >\b\b";
const char unit_prompt[] = "SELECT:  <W>l, <F>t, <M>, or <D>eg  < >\b\b";
const char range_message[] = "+++ WAVELENGTH MUST BE BETWEEN 0.05 AND 0.625 +++";

// Clears the command line and drops keys typed ahead, as before every prompt here.
void fresh_command_line()
{
    conlib::clr_cmd_line();
    conlib::clr_kybrd();
}

// Shows prompt and reads an entry of up to ten characters behind it; false when it is empty.
bool read_entry(const char* prompt, char* inputs)
{
    conlib::rev_printf(prompt);
    console::printf(" ");
    conlib::get_kybrd(inputs, entry_width);
    return inputs[0] != ' ';
}

// Reads a value behind prompt and places the cursor on its cell of the data row; a value out of
// range or none at all rings and gives the default 1.0.
double checked_entry(const char* prompt, data_cell cell, antenna::value_range range)
{
    char inputs[130];
    fresh_command_line();
    bool entered = read_entry(prompt, inputs);
    move_to_cell(cell);
    double value = text::decimal_value(inputs);
    if (!entered || !range.holds(value)) {
        conlib::beep();
        value = 1.0;
    }
    return value;
}

// The frequency entry: a value out of range or none at all puts back 1.0 MHz.
void freq_entry()
{
    freq = checked_entry("ENTER FREQ <0.54 to 1.70 mHz> :", data_cell::freq, antenna::freq_range_mhz);
    write_cell(data_cell::freq, freq);
    app::calc_wl(); // the electrical height stays, the physical height follows the frequency
}

// The power entry: a value out of range or none at all puts back 1.0 kW.
void pwr_entry()
{
    pwr = checked_entry("ENTER POWER <0.01 to 50.0 kw> :", data_cell::pwr, antenna::power_range_kw);
    write_cell(data_cell::pwr, pwr);
}

// The entry prompt of a height unit key, or nullptr for a key that names no unit.
const char* height_prompt(char lgth)
{
    switch (lgth) {
    case 'W':
    case 'w': return "ENTER Antenna Height in wavelengths:";
    case 'F':
    case 'f': return "ENTER Antenna Height in feet:";
    case 'M':
    case 'm': return "ENTER Antenna Height in meters:";
    case 'D':
    case 'd': return "ENTER Antenna Height in degrees:";
    default: return nullptr;
    }
}

// The unit a height unit key names; the key is one height_prompt knows.
antenna::height_unit unit_of(char lgth)
{
    switch (lgth) {
    case 'W':
    case 'w': return antenna::height_unit::wl;
    case 'F':
    case 'f': return antenna::height_unit::ft;
    case 'M':
    case 'm': return antenna::height_unit::m;
    default: return antenna::height_unit::deg;
    }
}

// Sets ant_wl (and on the way the unit's own value) from a value entered in unit lgth.
void set_height(char lgth, double value)
{
    const antenna::height_unit unit = unit_of(lgth);
    switch (unit) {
    case antenna::height_unit::ft: ant_ft = value; break;
    case antenna::height_unit::m: ant_m = value; break;
    case antenna::height_unit::deg: // the one unit where a sign means nothing
        ant_deg = value = std::fabs(value);
        break;
    case antenna::height_unit::wl: break;
    }
    ant_wl = antenna::height_wl(value, unit, freq);
}

// Asks for the unit until the user names one; its key, or Enter when the user gives up.
char choose_unit()
{
    for (;;) {
        fresh_command_line();
        conlib::rev_printf(unit_prompt);
        char lgth = static_cast<char>(console::getche());
        conlib::clr_cmd_line();
        if (lgth == console::key::enter)
            return lgth;
        if (height_prompt(lgth))
            return lgth;
        conlib::beep();
    }
}

} // namespace

// The height entry: a unit, then a value in it, converted to wavelengths and range-checked.
void ant_hght()
{
    char inputs[130];
    char lgth = choose_unit();
    if (lgth == console::key::enter) {
        conlib::beep();
        return;
    }
    if (!read_entry(height_prompt(lgth), inputs)) {
        conlib::beep();
        return;
    }
    set_height(lgth, text::decimal_value(inputs));
    if (!antenna::height_range_wl.holds(ant_wl)) {
        conlib::beep();
        ant_wl = 0.25;
        conlib::clr_cmd_line();
        console::printf("%s", range_message);
        console::delay(range_message_ms);
    }
    app::calc_wl();
}

// The selection loop: F, H and P from the main prompt act at once, D asks first.
void ant_data(int key)
{
    for (;;) {
        fresh_command_line();
        conlib::rev_printf(selection_prompt);
        if (key == 'D' || key == 'd')
            key = console::getche();
        switch (key) {
        case console::key::enter:
        case console::key::esc:
        case 'Q':
        case 'q': return;
        case 'H':
        case 'h': ant_hght(); break;
        case 'F':
        case 'f': freq_entry(); break;
        case 'P':
        case 'p': pwr_entry(); break;
        default: conlib::beep(); break;
        }
        key = 'D'; // every later pass reads a new key
    }
}

} // namespace app
