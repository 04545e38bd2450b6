// The quantities the program reads, one row each: the name a message gives it, the unit its
// values are held in, the units it may be written in and how each becomes that one, the range it
// must lie in and how a message writes that range, and the precision of its numbers in a table.
// The command line's reader, its messages, its help, the completion script and the manual page
// follow this table (a test holds the texts to it). To add a quantity: an enumerator and its
// row in quantities.cpp. The ranges are the charts' and the ground wave's own, so the table
// stands above those modules, in a module of its own; its names keep the namespace of the units
// they are written in, units (units/measures.h, below the charts, holds what those share).
#pragma once

#include "antenna/antenna.h"
#include "units/measures.h"

#include <cstddef>
#include <string>

namespace units {

enum class quantity {
    freq,          // MHz
    height,        // in its own unit: wavelengths, metres, feet or electrical degrees
    power,         // kW
    distance,      // km
    conductivity,  // mS/m
    permittivity,  // relative: no unit
    field,         // a field at 1 km, mV/m
    contour,       // a field a contour is drawn at, mV/m
    radial_length, // as a height
    bearing,       // degrees true
    elevation,     // degrees above the horizontal plane
    phase,         // an array tower's current phase, degrees
};

// A unit a quantity may be written in.
struct unit {
    const char* name;            // as written after the number, in any case; "" for a plain number
    int shift;                   // decimal places to the base unit: 3 for kHz in MHz, W in kW, m in km
    double factor;               // for a unit no decimal shift reaches: 1.609344 for miles in km; else 1
    antenna::height_unit height; // for a height, which is in wavelengths only at a frequency
};

struct quantity_facts {
    quantity id;
    const char* key;       // as texts that follow the table name it: "freq", "radial_length"
    const char* name;      // as messages name it: "frequency", "relative permittivity"
    const char* base_unit; // the unit its values are held in; "" for none
    const unit* units;     // those it may be written in; a plain number where the first is ""
    std::size_t unit_count;
    value_range range;        // in the base unit (for a height and a radial length, wavelengths)
    const char* range_text;   // the range as messages write it: "0.54 to 1.70 MHz"
    const char* table_format; // its precision in a table (printf)

    const unit* begin() const { return units; }
    const unit* end() const { return units + unit_count; }
    // Whether a plain number (no unit) is taken, in the base unit.
    bool takes_plain_numbers() const { return unit_count > 0 && !*units[0].name; }
};

const quantity_facts& facts_of(quantity q);

// The units a quantity is written with, as messages list them: "MHz or kHz", "km, mi or m".
std::string units_text(quantity q);

// Every quantity, for the tests that hold the texts to the table.
constexpr quantity all_quantities[] = {quantity::freq,          quantity::height,
                                       quantity::power,         quantity::distance,
                                       quantity::conductivity,  quantity::permittivity,
                                       quantity::field,         quantity::contour,
                                       quantity::radial_length, quantity::bearing,
                                       quantity::elevation,     quantity::phase};

} // namespace units
