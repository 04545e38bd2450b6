// A survey file: CSV with a header line naming the columns distance (km, or with a unit km, mi
// or m) and field (mV/m), and, for a survey of more than one radial, radial (a label) and
// bearing (degrees true), in any order and any case; other columns are ignored. One measurement
// per record; a radial's bearing need be written only once, on any of its records. A bad record is
// reported with the file's name and its line and skipped; the others are kept. An optional
// column monitoring_point (yes or no, true or false, 1 or 0; empty for no) marks the radials
// that hold a monitoring point, for a directional station's proof; it is read only for a proof,
// and ignored as any other column otherwise.
#pragma once

#include "cli/output.h"
#include "survey/survey.h"

#include <set>
#include <string>
#include <vector>

namespace cli {

struct survey_file {
    std::string name;                    // as messages name it: the path, or "standard input"
    std::vector<survey::radial> radials; // in the order they first appear
    bool bad_records = false;            // some were reported on err and skipped
    std::set<std::string> monitored;     // the labels of the radials that hold a monitoring point
};

// Reads path ("-": standard input). Throws usage_error when the file cannot be opened or read,
// its header lacks distance or field, a survey of several radials lacks a radial's bearing, or
// two radials share a bearing.
survey_file read_survey_file(const char* path, sink& err, bool for_proof = false);

} // namespace cli
