// One station on the command line, for a person: a short report of one quantity a line with its
// unit, grouped as the screen groups them (the station, its field, each class), that fits an
// 80-column terminal. The report is made from the table's own header and row, so every column
// the rows have is in it, at the table's precision, without a list of its own: a column's group
// comes from its name's class prefix ({class}_...), its unit from its name's last word (_mhz,
// _wl, _m, _ft, _deg, _kw, _km, _mi, _db, _ms_m; a field otherwise in mV/m).
#pragma once

#include "antenna/evaluate.h"
#include "cli/output.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

constexpr std::size_t report_width = 80;

// Writes the report of ev, with its label (--label) first where there is one, and the columns
// added after the evaluation's own (the ground wave's) with their values, in the field's group.
void write_station_report(const antenna::evaluation& ev, const std::string& label, sink& out,
                          const std::vector<std::string>& added_names = {},
                          const std::vector<std::optional<double>>& added = {});

// The report of a row given as its columns' names and table texts, grouped by the station
// classes' column keys, the label first where there is one.
std::string lay_out_report(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                           const std::string& label);

} // namespace cli
