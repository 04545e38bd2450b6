// The station data: seven global doubles that live for the whole run. `ant_wl` is the master
// height; feet, metres and degrees are derived from it and `freq`, and `eff_field` from it and
// `pwr`. Station data entry keeps freq in 0.54..1.70 MHz, pwr in 0.01..50.0 kW and ant_wl in
// 0.05..0.625 wl, the spans of the chart tables.
#pragma once

#include "antenna/station_classes.h"

namespace app {

extern double freq;      // carrier frequency, MHz
extern double eff_field; // effective field at 1 km for the entered power, mV/m
extern double ant_wl;    // antenna height, wavelengths
extern double ant_ft;    // antenna height, feet
extern double ant_m;     // antenna height, metres
extern double ant_deg;   // antenna electrical height, degrees
extern double pwr;       // transmitter power, kW

// The rule the screen judges by: the 1991 rule at start-up, the rule in force after an R.
extern antenna::rule screen_rule;

// Puts the station data and the screen's rule back to their values at start-up.
void reset_station_data();

} // namespace app
