// A directional array on the command line: the towers of --array FILE, sized by --rms or from
// the nominal power of -p, with the Q of --q and the augmentations of --augment, for the array's
// own rows and exhibit and for every run that wants a station's field at an azimuth.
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

#include "array/augmentation.h"
#include "array/pattern.h"
#include "array/sizing.h"
#include "cli/options.h"
#include "cli/output.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

// An input file whose faults were reported on standard error, line by line; the run ends with
// status 1 and writes nothing.
class bad_input : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

struct directional_station {
    std::string file_name;
    std::vector<array::tower> towers;
    std::vector<long> lines;
    double power_kw;                                   // the nominal power, -p (1 kW when omitted)
    std::optional<double> rms_given;                   // --rms
    array::power_sizing from_power;                    // the largest pattern the power allows
    array::standard_pattern standard;                  // sized by --rms, or from the power
    std::optional<array::augmented_pattern> augmented; // with --augment

    // The field of the pattern filed, augmented where augmented, mV/m at 1 km.
    double field(double azimuth_deg, double elevation_deg = 0.0) const;
    double k() const { return standard.theoretical().k(); }
};

// The array of --array, or nothing without it. Writes the precision warnings of 73.150(b)(6) on
// err, naming the line; throws usage_error for a bad option or a refused augmentation, and
// bad_input for a bad file.
std::optional<directional_station> directional(const options& opts, sink& err);

} // namespace cli
