// The evaluation: the Figure 8 field scaled to the entered power, shown at one mile and at one
// kilometre in the data row, and the class box on rows 17 to 23, which tells for each station
// class whether the antenna's 1-kW field and its height reach that class's minimums. The box is
// drawn line by line between the Figure 7 readings, so each class's progress message shows on
// the command line after the lines above it are on the screen. Every box line is 80 characters
// and fills its row, so the next one starts in column 1 of the next row; the readers keep the
// heights on the Figure 7 curves (45.0 to 179.0 m), which always fit the five-character cell.
#include "antenna/antenna.h"

#include "app/station.h"
#include "console/console.h"

#include <cmath>

namespace antenna {
namespace {

constexpr double reference_kw = 1.0;  // Figure 8 is drawn for one kilowatt
constexpr double km_per_mile = 1.609344;
constexpr double class_a_chart_mhz = 0.75;     // below it class A has a fixed minimum height
constexpr double class_a_low_height = 152.0;   // the class A curve's value at 0.75 MHz
constexpr double class_a_min_field = 362.0;    // mV/m at 1 km for 1 kW
constexpr double class_bd_min_field = 282.0;
constexpr double class_c_min_field = 241.0;

constexpr int lt = '<';
constexpr int gt = '>';

// Reaching the minimum counts as above it.
int verdict(double value, double minimum) { return value >= minimum ? gt : lt; }

// Writes the field at one mile (inverse distance) and at one kilometre into the data row.
void show_field_cells(double field_1km)
{
    console::gotoxy(56, 14);
    console::printf("%8.2f", field_1km / km_per_mile);
    console::gotoxy(69, 14);
    console::printf("%8.2f", field_1km);
}

// A rule of 80 plus signs fills its row and leaves the cursor in column 1 of the next.
void draw_box_rule()
{
    for (int col = 1; col <= console::screen_cols; ++col)
        console::putc('+');
}

// Rows 17 to 19: the top rule, the title and a blank line inside the box.
void draw_box_head()
{
    console::gotoxy(1, 17);
    draw_box_rule();
    console::printf("+        ANTENNAS FOR AM BROADCAST STATIONS By FCC Chart 73.190 Figure 7       +");
    console::printf("+%78s+", "");
}

// One class line at the cursor: the field verdict against the class's minimum field, the height
// verdict against its minimum height, and that height.
void draw_class_line(const char* format, double efield, double min_field, double min_height)
{
    console::printf(format, verdict(efield, min_field), verdict(app::ant_m, min_height), min_height);
}

} // namespace

void calc_am()
{
    const int a = 3, b = 2, c = 1;

    const double efield = figure_8(app::ant_wl);
    app::eff_field = std::sqrt(app::pwr / reference_kw) * efield;
    show_field_cells(app::eff_field);

    const double a_height = app::freq < class_a_chart_mhz ? class_a_low_height : figure_7(app::freq, a);
    draw_box_head();
    draw_class_line("+ FIELD %c minimum (362 mV/m 1kw) & HEIGHT %c minimum (%5.1fm) CLASS A (old I)   +",
                    efield, class_a_min_field, a_height);

    const double b_height = figure_7(app::freq, b);
    console::gotoxy(1, 21);
    draw_class_line("+ FIELD %c minimum (282 mV/m 1kw) & HEIGHT %c minimum (%5.1fm) CLASS B/D (II/III)+",
                    efield, class_bd_min_field, b_height);

    const double c_height = figure_7(app::freq, c);
    console::gotoxy(1, 22);
    draw_class_line("+ FIELD %c minimum (241 mV/m 1kw) & HEIGHT %c minimum (%5.1fm) CLASS C (old IV)  +",
                    efield, class_c_min_field, c_height);
    draw_box_rule();
}

} // namespace antenna
