// One station on the command line, for a person: a short report of one quantity a line with its
// unit, grouped as the screen groups them (the station, its field, each class), that fits an
// 80-column terminal. The report is made from the row's own columns (cli/columns.h), so every
// column the rows have is in it, at the table's precision, each in its column's group and with
// its column's unit, without a list of its own.
#pragma once

#include "cli/columns.h"
#include "cli/output.h"

#include <string>
#include <vector>

namespace cli {

constexpr std::size_t report_width = 80;

// Writes the report of the row of sources in columns, with its label (--label) first where
// there is one.
void write_station_report(const std::vector<column>& columns, const row_sources& sources,
                          const std::string& label, sink& out);

// The report of a row given as its columns' names and table texts, each column found by its
// name in the table of columns, the label first where there is one.
std::string lay_out_report(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                           const std::string& label);

} // namespace cli
