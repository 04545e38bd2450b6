// A stations file: CSV with a header line that names the columns freq, height and power (in any
// order and any case; other columns are ignored), and one station per record, its cells written
// as the options take their values, with units. The columns rule, radials and radial_length may
// stand beside them: a cell that holds a value judges its station in place of the command line's
// --rule, --radials and --radial-length. Each station is evaluated and written as it is
// read; a bad record is reported with the file's name and its line, and the others still go out.
// Columns conductivity, permittivity and distance, where present, give a station its ground and
// distance for the ground wave (cli/groundwave_rows.h); a field_1km column a station's known
// field at 1 km for its power (cli/known_field.h), with which its height may be left empty.
#pragma once

#include "cli/options.h"
#include "cli/output.h"
#include "cli/row_format.h"

namespace cli {

// Reads the file of --stations ("-": standard input) and writes a row for each station in the
// format of --format, with the ground-wave columns its columns and the options ask for. Returns 0, or 1 when a
// record was bad or the file could not be read to its end. Throws usage_error, before any row,
// when the file cannot be opened or its header lacks one of the three columns.
int write_stations(const options& opts, sink& out, sink& err);

} // namespace cli
