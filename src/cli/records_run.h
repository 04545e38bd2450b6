// The runs over the Commission's station records (options.h's records_options): a station's report by
// call sign or facility id, a mode's array file, the stations near a point as a study file, and
// the daytime allocation study of the options' station against every record station the rule's
// table reaches.
#pragma once

#include "cli/options.h"
#include "cli/output.h"

namespace cli {

// --records DIR with --call, --facility or --near. Returns 0, or 1 where a line of the records
// did not fit; throws usage_error for a station the records lack.
int run_records(const options& opts, sink& out, sink& err);

// --study DIR, DIR the records' directory: by day, and with --night at night, each record
// station in its night mode (N, else U; daytimers pass by) with its licensed radiation.
int run_records_study(const options& opts, sink& out, sink& err);
int run_records_night(const options& opts, sink& out, sink& err);

// Whether --study names a directory: the records' tables, not a study file.
bool is_records_study(const options& opts);

} // namespace cli
