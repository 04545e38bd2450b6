// The chart view's keys. It opens on Figure 8; Tab and PgDn go on to the next page (Figure 7,
// then the ground wave, then Figure 8 again), PgUp back to the one before,
// Esc, Enter and Q (either case) leave, and any other key rings once, an extended key included
// (its second code is read with it). Keys are read through the console, so resizes, signals and
// the small-terminal notice are the terminal's business here as everywhere else.
#include "chart_view/chart_view.h"

#include "conlib/conlib.h"
#include "console/braille.h"
#include "console/console.h"
#include "console/terminal.h"

namespace plot {
namespace {

constexpr int page_count = 3;

chart next(chart c) { return static_cast<chart>((static_cast<int>(c) + 1) % page_count); }
chart previous(chart c)
{
    return static_cast<chart>((static_cast<int>(c) + page_count - 1) % page_count);
}

} // namespace

void chart_view(const station& s)
{
    chart shown = chart::figure_8;
    draw_chart_page(shown, s);
    for (;;) {
        int key = console::getch();
        if (key == console::key::esc || key == console::key::enter || key == 'Q' || key == 'q')
            break;
        bool forward = key == console::key::tab, back = false;
        if (key == 0) {
            int scan = console::getch();
            forward = scan == console::scan::pgdn;
            back = scan == console::scan::pgup;
        }
        if (forward || back) {
            shown = forward ? next(shown) : previous(shown);
            draw_chart_page(shown, s);
        } else {
            conlib::beep();
        }
    }
    // The dots go with the chart: the screen put back over it has characters of its own.
    console::braille::clear();
}

} // namespace plot
