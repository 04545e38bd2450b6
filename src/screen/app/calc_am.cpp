// The evaluation as the screen shows it: the station is evaluated once, and then shown step by
// step in the order of its readings. The Figure 8 progress message, then the field at one mile
// and at one kilometre in the data row; then the class box on rows 17 to 23, line by line, each
// class's Figure 7 progress message on the command line before its line, so each message shows
// with the lines above it already on the screen. The box judges by the rule on the screen: its
// minimum fields are that rule's, and its row 19, empty under the 1991 rule as the screen has
// always shown it, names the rule in force when that is the one. Every box line is 80 characters
// and fills its row, so the next one starts in column 1 of the next row; the readers keep the
// heights on the Figure 7 curves (45.0 to 179.0 m), which always fit the five-character cell.
#include "app/evaluation.h"

#include "antenna/evaluate.h"
#include "app/data_row.h"
#include "app/station.h"
#include "console/console.h"

namespace app {
using namespace antenna;
namespace {

// An edge of 80 plus signs fills its row and leaves the cursor in column 1 of the next.
void draw_box_edge()
{
    for (int col = 1; col <= console::screen_cols; ++col)
        console::putc('+');
}

// The box's row 19 under each rule: empty under the 1991 rule, as the screen has always shown it;
// under the rule in force, the rule's name.
const char* rule_line(rule r)
{
    return r == rule::of_1991 ? ""
                              : "        MINIMUM FIELDS OF 73.189(b)(2) IN FORCE SINCE 18 FEBRUARY 2016";
}

// Rows 17 to 19: the top edge, the title and the line that names the rule.
void draw_box_head(rule r)
{
    console::gotoxy(1, 17);
    draw_box_edge();
    console::printf("+        ANTENNAS FOR AM BROADCAST STATIONS By FCC Chart 73.190 Figure 7       +");
    console::printf("+%-78s+", rule_line(r));
}

// A class's Figure 7 progress message, for a minimum height read from the chart.
void show_class_reading(const class_evaluation& c)
{
    if (c.min_height_read)
        show_figure_7_message(c.figure7_curve);
}

constexpr int first_class_row = 20; // class A; B/D and C follow

// One class line on its row: the field verdict against the class's minimum field, the height
// verdict against its minimum height, and that height. The minimum fields all take three digits.
void draw_class_line(station_class cls, const class_evaluation& c)
{
    console::gotoxy(1, first_class_row + cls);
    console::printf("+ FIELD %c minimum (%3.0f mV/m 1kw) & HEIGHT %c minimum (%5.1fm) CLASS %-12s+",
                    verdict_mark(c.field_ok), c.min_field, verdict_mark(c.height_ok), c.min_height_m,
                    facts_of(cls).box_label);
}

} // namespace

void calc_am()
{
    const evaluation ev = evaluate(app::freq, app::ant_wl, app::pwr, app::screen_rule);

    show_figure_8_message();
    app::eff_field = ev.field_1km;
    app::write_cell(app::data_cell::field_1mi, ev.field_1mi);
    app::write_cell(app::data_cell::field_1km, ev.field_1km);

    for (int i = 0; i < class_count; ++i) {
        const station_class cls = station_class(i);
        show_class_reading(ev.classes[cls]);
        if (cls == class_a)
            draw_box_head(ev.judged_by);
        draw_class_line(cls, ev.classes[cls]);
    }
    draw_box_edge();
}

} // namespace app
