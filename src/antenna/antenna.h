// Antenna computation: the height in four units, and the evaluation of field and height against
// the class minimums read from the FCC charts.
#pragma once

namespace antenna {

// Metres in one wavelength at freq MHz are wavelength_m_factor / (per_kilo * freq).
constexpr double wavelength_m_factor = 299700.0;
constexpr double per_kilo = 1000.0;
constexpr double metres_per_foot = 0.30481;
constexpr double degrees_per_wavelength = 360.0;

// Derives feet, metres and degrees from ant_wl and freq and writes the four height cells.
void calc_wl();

// Reads the charts for the station data and fills the two field cells and the class box.
void calc_am();

} // namespace antenna
