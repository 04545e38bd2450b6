// The evaluation as the screen shows it: the station data of the screen read through the core's
// evaluation and chart readers, and written into the data row and the class box, each reading
// with its progress message on the command line.
#pragma once

namespace app {

// Derives feet, metres and degrees from ant_wl and freq and writes the four height cells.
void calc_wl();

// Figure 8: the effective field in mV/m at 1 km for 1 kW at a height in wavelengths. Shows its
// progress message on the command line first.
double figure_8(double ant_wl);

// Figure 7: the minimum antenna height in metres at a frequency in MHz for class number 1 (C),
// 2 (B/D) or 3 (A). Shows its progress message on the command line first.
double figure_7(double freq, int class_number);

// The progress messages alone, on a cleared command line, shown at once.
void show_figure_8_message();
void show_figure_7_message(int class_number);

// Reads the charts for the station data and fills the two field cells and the class box.
void calc_am();

} // namespace app
