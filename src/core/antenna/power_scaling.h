// How a station's field follows its power: the inverse-distance field goes as the square root of
// the power radiated, so a field at one power is carried to another, or to the charts' and the
// classes' 1 kW, by that root alone. Every part of the program that scales a field by its power
// asks here.
#pragma once

#include <cmath>

namespace antenna {

// The power the charts are drawn for and the class minimums are stated at, in kW.
constexpr double reference_power_kw = 1.0;

// The field at power_kw of a station whose field for reference_power_kw is field_1kw (any unit,
// any distance).
inline double field_at_power(double field_1kw, double power_kw)
{
    return std::sqrt(power_kw / reference_power_kw) * field_1kw;
}

// The field at to_kw of a station whose field at from_kw is field.
inline double field_at_other_power(double field, double from_kw, double to_kw)
{
    return field * std::sqrt(to_kw / from_kw);
}

// The inverse: the field for reference_power_kw of a station whose field at power_kw is field.
inline double field_for_1kw(double field, double power_kw)
{
    return field / std::sqrt(power_kw / reference_power_kw);
}

} // namespace antenna
