// The two chart readers as the evaluation calls them: each one first puts its progress message on
// a cleared command line, then reads its chart. The message stays until other output replaces
// it, so the last reading's message is what the user sees when the evaluation ends. Each message
// is handed to the terminal at once, as a PC screen would show it, before the reading's work.
#include "app/evaluation.h"

#include "antenna/chart_reader.h"
#include "antenna/station_classes.h"
#include "conlib/conlib.h"
#include "console/console.h"

namespace app {
using namespace antenna;

// The message names the chart; the field is read at the station height.
void show_figure_8_message()
{
    conlib::clr_cmd_line();
    console::printf("READING THE EFFECTIVE FIELD FROM FCC CHART 73.190 Figure 8. . .");
    console::present();
}

// The message names the curve by its letter: B for class B/D.
void show_figure_7_message(int class_number)
{
    conlib::clr_cmd_line();
    console::printf("READING MINIMUM HEIGHT FOR CLASS %c FROM FCC CHART 73.190 Figure 7. . .",
                    class_of_curve(class_number).letter);
    console::present();
}

double figure_8(double ant_wl)
{
    show_figure_8_message();
    return read_figure_8(ant_wl).value;
}

double figure_7(double freq, int class_number)
{
    show_figure_7_message(class_number);
    return read_figure_7(freq, class_number).value;
}

} // namespace app
