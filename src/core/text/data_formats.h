// The formats the station's numbers are written in, as the data row of the main screen shows
// them: the screen writes its cells in them, and the command line's table writes the same
// quantities to the same precision, so that a number reads alike on both faces. Each format is a
// printf conversion with a minimum width; a longer value is never cut.
#pragma once

namespace text {

// The data row's values in the order the main screen draws them, left to right.
enum class data_value { wl, ft, m, deg, freq, pwr, field_1mi, field_1km };
constexpr int data_value_count = 8;

constexpr const char* data_formats[data_value_count] = {
    "%6.3f", // ant_wl
    "%6.2f", // ant_ft
    "%6.2f", // ant_m
    "%6.2f", // ant_deg
    "%5.3f", // freq
    "%6.3f", // pwr
    "%8.2f", // field at one mile
    "%8.2f", // eff_field, at one kilometre
};

// The printf format of value.
constexpr const char* format_of(data_value value) { return data_formats[static_cast<int>(value)]; }

} // namespace text
