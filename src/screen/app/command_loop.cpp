// Start-up and the one-letter command loop. Every return to the SELECT prompt clears the command
// line, drops keys typed ahead and rings, so a key that is no command is answered by two bells.
#include "app/app.h"

#include "antenna/antenna.h"
#include "app/evaluation.h"
#include "app/ant_data.h"
#include "app/data_row.h"
#include "app/main_screen.h"
#include "app/station.h"
#include "conlib/conlib.h"
#include "console/console.h"
#include "info_txt/info_txt.h"
#include "chart_view/chart_view.h"
#include "version.h"

#include <cctype>

namespace app {

namespace {

const char version_banner[] =
    "VARNOK " VARNOK_VERSION "  AM antenna calculator, FCC 73.190  edit 2026-12-30";

const char select_prompt[] =
    "SELECT:  ENTER Antenna <D>ata, <S>ave_the_Scrn, <?/I>nformation, or <Q>uit  < >\b\b";
const char quit_prompt[] = "DO YOU REALLY WANT TO QUIT <Y>es or <N>o? < >\b\b";

// The banner shows for a moment a user can read, in place of an empty count.
constexpr int version_banner_ms = 1500;

void start_up()
{
    console::textattr(console::attr_normal);
    conlib::beep();
    console::clrscr();
    draw_main_screen();
    app::calc_wl();
    write_cell(data_cell::freq, freq);
    write_cell(data_cell::pwr, pwr);
    app::calc_am();
}

// Asks whether to quit; true when the answer is yes.
bool quit_confirmed()
{
    conlib::clr_cmd_line();
    conlib::beep();
    conlib::rev_printf(quit_prompt);
    return std::toupper(console::getche()) == 'Y';
}

void show_version_banner()
{
    conlib::clr_cmd_line();
    conlib::beep();
    conlib::rev_printf(version_banner);
    console::delay(version_banner_ms);
}

// Acts on one command key; returns false once the quit is confirmed.
bool dispatch(char key)
{
    switch (key) {
    case console::key::enter:
    case console::key::esc:
    case 'Q':
    case 'q': return !quit_confirmed();
    case '/':
    case '?':
    case 'I':
    case 'i':
        conlib::push_scrn();
        info_txt::info_txt();
        conlib::pop_scrn();
        break;
    case 'D':
    case 'd':
    case 'H':
    case 'h':
    case 'F':
    case 'f':
    case 'P':
    case 'p':
        ant_data(key);
        app::calc_am();
        break;
    case 'G':
    case 'g':
        conlib::push_scrn();
        plot::chart_view(plot::station{freq, ant_wl, pwr, screen_rule});
        conlib::pop_scrn();
        break;
    case 'R':
    case 'r':
        screen_rule =
            screen_rule == antenna::rule::of_1991 ? antenna::rule::since_2016 : antenna::rule::of_1991;
        app::calc_am();
        break;
    case 'S':
    case 's': conlib::save_scrn_to_disk(); break;
    case 'V':
    case 'v': show_version_banner(); break;
    default: conlib::beep(); break;
    }
    return true;
}

} // namespace

int run()
{
    start_up();
    for (;;) {
        conlib::clr_cmd_line();
        conlib::clr_kybrd();
        conlib::beep();
        conlib::rev_printf(select_prompt);
        char key = static_cast<char>(console::getche());
        if (!dispatch(key))
            break;
    }
    console::textattr(console::attr_normal);
    console::clrscr();
    console::present();
    return 0;
}

} // namespace app
