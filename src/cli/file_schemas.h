// The schemas of the CSV files the command line reads: a row per column (cli/csv_schema.h). A
// new column of a file is a row here, read by its name in the file's reader; the help's and the
// manual page's lists of the file's columns are held to these rows by a test.
#pragma once

#include "cli/csv_schema.h"
#include "geo/site.h"

#include <string>

#include <vector>

namespace cli {

const file_schema& stations_schema(); // --stations
const file_schema& survey_schema();   // --survey
const file_schema& array_schema();    // --array, and an array named in a study
const file_schema& paths_schema();    // --paths
const file_schema& study_schema();    // --study
const file_schema& grounds_schema();  // --grounds

// What a cell of a file of stations (--stations, --study) is told when it holds a range or a list.
constexpr const char* one_station_a_line = "one station per line, not a range";

// A study file's station (by day and by night): its name and its site, each throwing the
// line's value_error where it is missing or does not read.
std::string study_station_name(const schema_reader& file);
geo::site study_station_site(const schema_reader& file);

// Every file's schema.
std::vector<const file_schema*> file_schemas();

} // namespace cli
