// The station records' options: read from the command line before the others, so that the
// records' runs stand in files of their own. They are
//
//   --records DIR          the tables (or their zips) of the Commission's AM station records
//   --call CALL, --facility ID       one station's report, a row per mode
//   --hours D|N|C|U        the mode, by the records' letters
//   --array-out FILE       the chosen mode's array file, as --array reads it (with --near, the
//                          directory where each directional station's array file is written)
//   --near LAT,LON --within KM [--channels N]   the stations near a point, as a study file
//   --archived             archived and superseded records too
//   --grounds FILE         a CSV file of call sign and conductivity or path, for the records'
//                          stations in a study (--conductivity for the others)
//
// --study DIR, with DIR the records' directory, is a study over the records.
#pragma once

#include "cli/usage_error.h"
#include "geo/site.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct records_options {
    std::optional<std::string> records;
    std::optional<std::string> call;
    std::optional<long> facility;
    std::optional<char> hours;
    std::optional<std::string> array_out;
    std::optional<geo::site> near;
    std::optional<double> within_km;
    std::optional<int> channels;
    bool archived = false;
    std::optional<std::string> grounds;

    // The options given, for the message that refuses them without --records or --study DIR.
    std::vector<std::string> given;
};

// Takes the records' options out of argv into opts; returns the other arguments, argv[0] first,
// for parse_options. Throws usage_error for a bad value, naming the option.
std::vector<char*> take_records_options(int argc, char** argv, records_options& opts);

} // namespace cli
