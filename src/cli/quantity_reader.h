// Values with units, and ranges, as the options and the stations file take them:
//
//   NUMBER[UNIT]  or  START:STOP:STEP[UNIT]  or  NUMBER,NUMBER,...[UNIT]
//
// (the unit once, at the end; blanks before it, and after a list's commas). A list runs upward,
// each value once. Two whole numbers with a comma between them and no blank (1,5) are taken for
// a decimal comma, and refused with the advice to write the list as 1, 5.
//
// The units each quantity takes, and its range, are those of the table of quantities
// (quantities/quantities.h): a frequency in MHz, or with MHz or kHz; a height with its unit, wl, m,
// ft or deg; a distance in km, or with km, mi or m; and so on. Units are taken in any case.
// Numbers are read by the screen's decimal reader, so they always use a point and "inf", "nan"
// and hexadecimal forms are no numbers.
//
// A range's points are START, START + STEP, ... up to the last one not beyond STOP. They are
// counted, never added up: where the three numbers have few enough decimal places for their
// digits to be exact in a double (15 or fewer), each point is the double nearest its decimal
// value, the same double the screen's entry would give for that text.
#pragma once

#include "antenna/antenna.h"
#include "antenna/evaluate.h"
#include "quantities/quantities.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

using antenna::height_unit;
using units::quantity;

// A value that cannot be used; the message says why, without naming where the text came from.
struct value_error {
    std::string message;
};

// The values of an option or a cell: one value, the points of a range, or a list, in MHz for a
// frequency, kW for a power, km for a distance, mS/m for a conductivity, and for a height in the
// unit it was given in; with the text they were read from, for messages.
class value_list {
public:
    std::int64_t count() const { return count_; }
    double at(std::int64_t i) const;
    double first() const { return at(0); }
    double last() const { return at(count_ - 1); }
    // Whether it was written as a range or a list (even of one point), not as one value.
    bool is_range() const { return range_; }
    height_unit unit() const { return unit_; }
    const std::string& text() const { return text_; }
    // Whether it was written without a unit.
    bool plain_number() const { return plain_; }

private:
    friend value_list read_unranged_values(quantity, const char*);
    std::string text_;
    bool plain_ = false;
    bool range_ = false;
    height_unit unit_ = height_unit::wl;
    std::int64_t count_ = 1;
    // Exact points: (first_units_ + i * step_units_) / divisor_, integers below 2^53.
    bool exact_ = false;
    std::int64_t first_units_ = 0, step_units_ = 0;
    double divisor_ = 1.0;
    double factor_ = 1.0; // miles to km; 1 for every decimal unit
    // Otherwise: (first_ + i * step_) / divisor_.
    double first_ = 0.0, step_ = 0.0;
    // A list's values, in the base unit; empty for a value or a range.
    std::vector<double> listed_;
};

// Reads text as a value or range of q. Frequencies and powers are checked against the screen's
// ranges; heights are checked by check_height, since metres and feet depend on the frequency.
// Throws value_error.
value_list read_values(quantity q, const char* text);

// The same without the check against the range, for a reader whose ranges are its own (a
// survey's points, nearer and weaker than any option takes).
value_list read_unranged_values(quantity q, const char* text);

// Wavelengths of a height given in unit at freq MHz, as the screen's height entry converts it.
using antenna::height_wl;

// A height given in unit at freq MHz in all four units, the one given as given.
using antenna::typed_height;

// Checks that every point of heights lies within the height range at every frequency from
// low_freq to high_freq MHz; throws value_error naming the first point that does not.
void check_height(const value_list& heights, double low_freq, double high_freq);

} // namespace cli
