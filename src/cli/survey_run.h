// The survey on the command line: --survey FILE -f FREQ [-p POWER] [-H HEIGHT]
// [--permittivity E] [--rule R], as rows (cli/survey_rows.h) or, with --plot survey, as the
// exhibit's SVG. What the survey leaves out and where it falls short of 73.186(a)(1) is said on
// standard error, one line each, and changes nothing of the rows or the exit status.
#pragma once

#include "cli/options.h"
#include "cli/output.h"

namespace cli {

// What a station option given as a range or a list is told by a survey.
constexpr const char* survey_of_one_station = "a range; a survey is of one station";

// Returns 0, or 1 when a record of the file was bad, no radial could be fitted, or the SVG could
// not be written; throws usage_error.
int run_survey(const options& opts, sink& out, sink& err);

} // namespace cli
