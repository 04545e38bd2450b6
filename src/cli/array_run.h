// A directional array on the command line: --array FILE [-f FREQ] [-p POWER] [--rms MV]
// [--q MV] [--augment AZ:SPAN:FIELD,...] [--class C [--rule R]] [--elevation LIST]
// [--azimuth LIST], as rows (one per elevation; with --azimuth one per elevation and azimuth),
// as the report a person reads (-F table), or with --plot pattern as the exhibit's SVG.
#pragma once

#include "cli/options.h"
#include "cli/output.h"

namespace cli {

// Returns 0, or 1 when the SVG could not be written; throws usage_error and bad_input.
int run_array(const options& opts, sink& out, sink& err);

} // namespace cli
