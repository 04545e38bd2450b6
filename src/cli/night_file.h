// The stations of a study file at night (--study FILE --night, --nif): the day's columns station,
// site, freq and class, and the night's night_power (kW, as -p takes it) and night_array (an
// array file as --array reads it, beside the study file unless its name is absolute, sized from
// the night power). A station without a night power does not operate at night and is passed by.
// Its night radiation is its night array's pattern; else its array's (a pattern used day and
// night); else its tower's: the Figure 8 field of its height at the night power, or its
// field_1km (at its power) scaled to the night power, times the f(theta) of its height (a
// quarter-wave tower's where it has none). class is A, B, C or D: the night tells B from D.
//
// The file is read by the study's schema (cli/file_schemas.h), whose night_power and
// night_array rows are the night's; the night checks its own required columns.
#pragma once

#include "antenna/station_classes.h"
#include "cli/output.h"
#include "skywave/night.h"

#include <string>
#include <vector>

namespace cli {

struct night_file {
    std::string name;                             // as messages name it
    std::vector<skywave::night_station> stations; // those operating at night, in the file's order
    bool bad_lines = false;
};

// Reads path ("-": standard input); each bad line is written to err as "varnok: NAME:LINE: why".
// Throws usage_error when the file cannot be opened or its header lacks a column the night needs.
night_file read_night_file(const std::string& path, antenna::rule judged_by, sink& err);

} // namespace cli
