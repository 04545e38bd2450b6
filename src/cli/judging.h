// How the command line judges its stations beyond the chart readings: the rule whose minimums
// apply (--rule, 2016 unless told) and the station's ground system (--radials, --radial-length,
// --over-sea), whose staff correction is taken off the Figure 8 field. A radial length given in
// metres or feet is in wavelengths only at a frequency, so the correction is found per station.
#pragma once

#include "antenna/ground_system.h"
#include "antenna/station_classes.h"
#include "cli/quantity_reader.h"

#include <string>

namespace cli {

struct judging {
    antenna::rule judged_by = antenna::rule::since_2016;
    int radials = 120;
    value_list radial_length = default_radial_length(); // one value, in its unit
    bool over_sea = false;

    static value_list default_radial_length();
};

// The rule of a text: 1991, 2016 or current. Throws value_error.
antenna::rule read_rule(const char* text);

// A number of radials: a whole number. Throws value_error (the count against the rule is the
// correction's to judge).
int read_radials(const char* text);

// Whether over sea, as the rows write it: true or false, in any case. Throws value_error.
bool read_over_sea(const char* text);

// A radial length: one value with its unit, wl, m, ft or deg. Throws value_error.
value_list read_radial_length(const char* text);

// Checks what of a judging does not depend on the frequency (too few radials; a length in
// wavelengths or degrees too short), wrong for every station; throws usage_error naming the
// option at fault.
void check_judging(const judging& j);

// Why the ground system has no correction at freq MHz, or ground_fault::none.
antenna::ground_fault ground_fault_at(const judging& j, double freq);

// The ground correction at freq MHz; throws value_error saying why a ground system has none.
double ground_correction_at(const judging& j, double freq);

// Checks the ground system at every frequency from low_freq to high_freq; throws usage_error
// naming the option at fault.
void check_ground(const judging& j, double low_freq, double high_freq);

} // namespace cli
