// The rule and the ground system as the command line reads them (--rule, 2016 unless told;
// --radials, --radial-length, --over-sea, or a stations file's cells), and what it says of a
// ground system the staff's table does not cover. The ground system is the core's
// (antenna/ground_system.h), judged at each station's frequency: a radial length given in
// metres or feet is in wavelengths only at a frequency.
#pragma once

#include "antenna/ground_system.h"
#include "antenna/station_classes.h"
#include "cli/quantity_reader.h"

#include <string>

namespace cli {

// A ground system as given, with its radial length as typed, which the messages quote (empty
// for the default quarter wavelength, which no message names: it is never short).
struct given_ground_system {
    antenna::ground_system system;
    std::string length_typed;
};

// The rule of a text: 1991, 2016 or current. Throws value_error.
antenna::rule read_rule(const char* text);

// A number of radials: a whole number. Throws value_error (the count against the rule is the
// correction's to judge).
int read_radials(const char* text);

// Whether over sea, as the rows write it: true or false, in any case. Throws value_error.
bool read_over_sea(const char* text);

// A radial length: one value with its unit, wl, m, ft or deg. Throws value_error.
antenna::radial_length read_radial_length(const char* text);

// Checks what of a ground system does not depend on the frequency (too few radials; a length in
// wavelengths or degrees too short), wrong for every station; throws usage_error naming the
// option at fault.
void check_ground_system(const given_ground_system& g);

// The ground correction at freq MHz; throws value_error saying why a ground system has none.
double checked_correction(const given_ground_system& g, double freq);

// Checks the ground system at every frequency from low_freq to high_freq; throws usage_error
// naming the option at fault.
void check_ground(const given_ground_system& g, double low_freq, double high_freq);

} // namespace cli
