// Layout of the main screen (1-based columns and rows): banner on row 1, the boxed heading on
// rows 3 to 7, the data table on rows 9 to 15 with its eight value cells on row 14, the class box
// on rows 17 to 23 (drawn by the evaluation), and the command line on row 25. Plain text keeps
// attribute 7; labels and the six entered or converted value cells are in reverse video.
#include "app/main_screen.h"

#include "app/data_row.h"
#include "conlib/conlib.h"
#include "console/console.h"

namespace app {
namespace {

const char banner_line[] = "VARNOK - AM broadcast antenna field and height by FCC 47 CFR 73.190 charts";
const char heading_rule[] =
    "  ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++  ";
const char table_rule[] =
    "+--------+--------+--------+--------+-------+-------+------------+------------+";

void plain_row(int row, const char* text)
{
    console::gotoxy(1, row);
    console::printf("%s", text);
}

} // namespace

void draw_main_screen()
{
    plain_row(1, banner_line);
    plain_row(3, heading_rule);
    plain_row(4, "  +  EFFECTIVE FIELD AT ONE KILOMETER FOR ONE KILOWATT by 73.190 Figure 8  +  ");
    plain_row(5, "  +  Use for simple omnidirectional vertical antenna with ground system of +  ");
    plain_row(6, "  +  at least 120 radials of 1/4 wavelength.                               +  ");
    plain_row(7, heading_rule);
    console::gotoxy(1, 9);
    conlib::rev_printf("<D>ATA:");
    plain_row(10, "+-----------------------------------+-------+-------+-------------------------+");
    plain_row(11, "|  ------ Antenna ");
    conlib::rev_printf("<H>eight");
    console::printf(" -----    |");
    conlib::rev_printf("<F>req.");
    console::printf("|");
    conlib::rev_printf("<P>ower");
    console::printf("|    Effective Field      |");
    plain_row(12, "|   wl   |   ft   |   m    |  deg   |  mHz  |  kw   | mV/m @ 1mi | mV/m @ 1km |");
    plain_row(13, table_rule);
    plain_row(data_row,
              "|        |        |        |        |       |       |            |            |");
    plain_row(15, table_rule);
    draw_cell_blanks();
}

} // namespace app
