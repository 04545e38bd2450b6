// The antenna's height in its four units: wavelengths, metres, feet and electrical degrees, and
// the one conversion of an entered height.
#pragma once

namespace antenna {

// The charts' wavelength: one wavelength at freq MHz is chart_wavelength_m_at_1_khz / (per_kilo *
// freq) metres, 299.7 m / freq, the speed of light rounded to 299.7 m per microsecond as the
// rule's height conversion has it. Heights in metres and feet are read against Figures 7 and 8
// in this measure, so that a typed height gives the chart reading it always has; the ground wave
// (groundwave.cpp) computes its wavenumber from the speed of light itself, 299.792458 m per
// microsecond, since it is physics and not a chart. The two differ by 3 parts in 10,000.
constexpr double chart_wavelength_m_at_1_khz = 299700.0;
constexpr double per_kilo = 1000.0;
constexpr double metres_per_foot = 0.30481;
constexpr double degrees_per_wavelength = 360.0;

// Metres in wl wavelengths at freq MHz. The height is multiplied before the division, in the
// order the screen's metres and feet have always been rounded from.
constexpr double wl_to_m(double wl, double freq)
{
    return (wl * chart_wavelength_m_at_1_khz) / (per_kilo * freq);
}

// Metres in one wavelength at freq MHz.
constexpr double wavelength_m(double freq) { return wl_to_m(1.0, freq); }

// The inverse: wavelengths in m metres at freq MHz. With the same factors, an entered height
// comes back in its own unit as it was typed.
constexpr double m_to_wl(double m, double freq) { return m / wavelength_m(freq); }

// The units a height is entered in.
enum class height_unit { wl, m, ft, deg };

// Wavelengths in a height of value in unit at freq MHz, the one conversion of an entered height
// (feet become metres first). A face that reads a height decides what a sign means before it.
constexpr double height_wl(double value, height_unit unit, double freq)
{
    switch (unit) {
    case height_unit::m: return m_to_wl(value, freq);
    case height_unit::ft: return m_to_wl(value * metres_per_foot, freq);
    case height_unit::deg: return value / degrees_per_wavelength;
    case height_unit::wl: break;
    }
    return value;
}

// Electrical degrees in wl wavelengths.
constexpr double wl_to_deg(double wl) { return wl * degrees_per_wavelength; }

// Electrical degrees in a height of value in unit at freq MHz, through height_wl.
constexpr double height_deg(double value, height_unit unit, double freq)
{
    return wl_to_deg(height_wl(value, unit, freq));
}

} // namespace antenna
