// The runs over the Commission's station records (cli/records_options.h): a station's report by
// call sign or facility id, a mode's array file, the stations near a point as a study file, and
// the daytime allocation study of the options' station against every record station the rule's
// table reaches.
#pragma once

#include "cli/options.h"
#include "cli/output.h"
#include "cli/records_options.h"

namespace cli {

// --records DIR with --call, --facility or --near. Returns 0, or 1 where a line of the records
// did not fit; throws usage_error for options that do not go together.
int run_records(const records_options& ro, const options& opts, sink& out, sink& err);

// --study DIR, DIR the records' directory.
int run_records_study(const records_options& ro, const options& opts, sink& out, sink& err);

// Whether the options ask for a run over the records: --records, or --study naming a directory.
bool is_records_run(const records_options& ro, const options& opts);

} // namespace cli
