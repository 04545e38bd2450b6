// A directional array on the command line: the towers of --array FILE, sized by --rms or from
// the nominal power of -p, with the Q of --q and the augmentations of --augment, for the array's
// own rows and exhibit and for every run that wants a station's field at an azimuth. The station
// is the core's (station/directional_station.h); this reads its file and its options.
//
// The array file is CSV as the stations file is (header names in any case and order, quoted
// fields, CRLF), one tower a line, with the columns tower (a label, optional), field_ratio,
// phase, spacing, orientation, height, and optionally top_loading, upper_height and
// upper_top_loading. A tower with top_loading is top-loaded; one with upper_height sectionalized.
// Spacings and heights are electrical degrees when bare, or written with a height's unit (wl,
// deg, and m or ft when -f gives the frequency); the phase (-360 to 360) and the orientation (0
// to 360) are degrees, bare or with deg. A spacing beyond array::max_spacing_deg or a height
// beyond array::max_height_deg is a bad line. Every bad line is reported with its number; an
// array with one is not computed. Its columns are its schema's (cli/file_schemas.h).
#pragma once

#include "array/pattern.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/usage_error.h"
#include "station/directional_station.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct array_file {
    std::string name; // as messages name it: the path, or "standard input"
    std::vector<array::tower> towers;
    std::vector<long> lines; // each tower's line in the file
    // The towers with every value given in degrees as given and every converted one rounded to
    // the tenth of a degree, for the precision check: a height in metres is no claim of precision.
    std::vector<array::tower> as_written;
};

// Reads path ("-": standard input) at the frequency of -f, if given. Throws usage_error when the
// file cannot be opened or its header lacks a column, bad_input after reporting its bad lines.
array_file read_array_file(const char* path, std::optional<double> freq_mhz, sink& err);

using station::directional_station;

// The station of an array file's towers, as the request asks it sized, standardized and
// augmented (its towers are the file's). Writes the precision warnings of 73.150(b)(6) on err,
// naming the line (or the RMS asked); throws usage_error for a refused augmentation.
directional_station directional_of(const array_file& file, station::directional_request request,
                                   sink& err);

// The station of --array, -p (1 kW when omitted), --rms, --q and --augment, or nothing without
// --array. Throws as read_array_file and directional_of do.
std::optional<directional_station> directional(const options& opts, sink& err);

// Its two parts: the file of --array, read at the frequency of -f where given, and what the
// options ask of its station (its towers left to the file).
array_file array_file_of(const options& opts, sink& err);
station::directional_request directional_request_of(const options& opts);

} // namespace cli
