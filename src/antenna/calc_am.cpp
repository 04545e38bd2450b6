// The evaluation as the screen shows it: the station is evaluated once, and then shown step by
// step in the order of its readings. The Figure 8 progress message, then the field at one mile
// and at one kilometre in the data row; then the class box on rows 17 to 23, line by line, each
// class's Figure 7 progress message on the command line before its line, so each message shows
// with the lines above it already on the screen. Every box line is 80 characters and fills its
// row, so the next one starts in column 1 of the next row; the readers keep the heights on the
// Figure 7 curves (45.0 to 179.0 m), which always fit the five-character cell.
#include "antenna/antenna.h"

#include "antenna/evaluate.h"
#include "app/data_row.h"
#include "app/station.h"
#include "console/console.h"

namespace antenna {
namespace {

constexpr int lt = '<';
constexpr int gt = '>';

int verdict(bool reached) { return reached ? gt : lt; }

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

// A class's Figure 7 progress message, for a minimum height read from the chart.
void show_class_reading(const class_evaluation& c)
{
    if (c.min_height_read)
        show_figure_7_message(c.class_number);
}

// One class line at the cursor: the field verdict against the class's minimum field, the height
// verdict against its minimum height, and that height.
void draw_class_line(const char* format, const class_evaluation& c)
{
    console::printf(format, verdict(c.field_ok), verdict(c.height_ok), c.min_height_m);
}

} // namespace

void calc_am()
{
    const evaluation ev = evaluate(app::freq, app::ant_wl, app::pwr);
    const class_evaluation& a = ev.classes[0];
    const class_evaluation& bd = ev.classes[1];
    const class_evaluation& c = ev.classes[2];

    show_figure_8_message();
    app::eff_field = ev.field_1km;
    app::write_cell(app::data_cell::field_1mi, ev.field_1mi);
    app::write_cell(app::data_cell::field_1km, ev.field_1km);

    show_class_reading(a);
    draw_box_head();
    draw_class_line("+ FIELD %c minimum (362 mV/m 1kw) & HEIGHT %c minimum (%5.1fm) CLASS A (old I)   +", a);

    show_class_reading(bd);
    console::gotoxy(1, 21);
    draw_class_line("+ FIELD %c minimum (282 mV/m 1kw) & HEIGHT %c minimum (%5.1fm) CLASS B/D (II/III)+", bd);

    show_class_reading(c);
    console::gotoxy(1, 22);
    draw_class_line("+ FIELD %c minimum (241 mV/m 1kw) & HEIGHT %c minimum (%5.1fm) CLASS C (old IV)  +", c);
    draw_box_rule();
}

} // namespace antenna
