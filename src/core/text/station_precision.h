// The precision a station's numbers are written to, as the main screen's data row shows them:
// the screen writes its cells to it, in widths of its own (app/data_row.h), and the command
// line's table writes the same quantities to the same precision, so that a number reads alike on
// both faces. Each format is a printf conversion with no width: a longer value is never cut.
#pragma once

namespace text {

// A station's values, in the order the main screen's data row draws them, left to right.
enum class data_value { wl, ft, m, deg, freq, pwr, field_1mi, field_1km };
constexpr int data_value_count = 8;

constexpr const char* data_formats[data_value_count] = {
    "%.3f", // ant_wl
    "%.2f", // ant_ft
    "%.2f", // ant_m
    "%.2f", // ant_deg
    "%.3f", // freq
    "%.3f", // pwr
    "%.2f", // field at one mile
    "%.2f", // eff_field, at one kilometre
};

// The printf format of value.
constexpr const char* format_of(data_value value) { return data_formats[static_cast<int>(value)]; }

} // namespace text
