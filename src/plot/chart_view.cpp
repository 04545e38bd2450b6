// The chart view's keys. It opens on Figure 8; Tab, PgUp and PgDn switch between the two charts,
// Esc, Enter and Q (either case) leave, and any other key rings once, an extended key included
// (its second code is read with it). Keys are read through the console, so resizes, signals and
// the small-terminal notice are the terminal's business here as everywhere else.
#include "plot/plot.h"

#include "conlib/conlib.h"
#include "console/braille.h"
#include "console/console.h"
#include "console/terminal.h"

namespace plot {
namespace {

chart other(chart c) { return c == chart::figure_8 ? chart::figure_7 : chart::figure_8; }

} // namespace

void chart_view(const station& s)
{
    chart shown = chart::figure_8;
    draw_chart_page(shown, s);
    for (;;) {
        int key = console::getch();
        if (key == console::key::esc || key == console::key::enter || key == 'Q' || key == 'q')
            break;
        bool switches = key == console::key::tab;
        if (key == 0) {
            int scan = console::getch();
            switches = scan == console::scan::pgup || scan == console::scan::pgdn;
        }
        if (switches) {
            shown = other(shown);
            draw_chart_page(shown, s);
        } else {
            conlib::beep();
        }
    }
    // The dots go with the chart: the screen put back over it has characters of its own.
    console::braille::clear();
}

} // namespace plot
