// Antenna computation: the height in four units, the two chart readers, and the evaluation of
// field and height against the class minimums read from the FCC charts.
#pragma once

namespace antenna {

// Metres in one wavelength at freq MHz are wavelength_m_factor / (per_kilo * freq).
constexpr double wavelength_m_factor = 299700.0;
constexpr double per_kilo = 1000.0;
constexpr double metres_per_foot = 0.30481;
constexpr double degrees_per_wavelength = 360.0;

// Derives feet, metres and degrees from ant_wl and freq and writes the four height cells.
void calc_wl();

// Figure 8: the effective field in mV/m at 1 km for 1 kW at a height in wavelengths. Shows its
// progress message on the command line first.
double figure_8(double ant_wl);

// Figure 7: the minimum antenna height in metres at a frequency in MHz for class number 1 (C),
// 2 (B/D) or 3 (A). Shows its progress message on the command line first.
double figure_7(double freq, int class_number);

// Reads the charts for the station data and fills the two field cells and the class box.
void calc_am();

} // namespace antenna
