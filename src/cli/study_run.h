// --study FILE: the daytime allocation check of 47 CFR 73.37(a) between the options' station
// (cli/placed_station.h), the one proposed, and each station of a CSV file. The file's header
// names the columns station, site, freq, class, power, height or field_1km (the field at 1 km at
// its power, as a stations file gives it) and conductivity, and may name permittivity and array
// (an array file as --array reads it, beside the study file unless its name is absolute, never
// standard input: the station is directional, sized from its power); their cells are written as the options take
// their values. class is A, B, C or D (B/D too): only
// whether the other station is of class A changes the pairs of contours the rule's table names.
//
// A row for each pair of contours the table prohibits from overlapping at the two stations'
// separation; stations more than 30 kHz apart, or between the table's 10 kHz steps, give none.
// Each contour is a polygon a degree apart round its site, its distance the ground wave's over
// the station's one ground. A bad line is reported with its number and the others written; a
// contour the ground wave cannot place leaves its row's distances, margin and overlap empty.
#pragma once

#include "cli/columns.h"
#include "cli/options.h"
#include "cli/output.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// One pair of contours judged: the proposed station's and the other's.
struct study_row {
    std::string station, other;
    int separation_khz = 0;
    double distance_km = 0.0;
    double station_contour_mv_m = 0.0, other_contour_mv_m = 0.0;
    // Empty where a contour could not be placed.
    std::optional<double> station_contour_km, other_contour_km, margin_km, overlap_km2;
    std::optional<bool> overlap;
};

// The study's columns, in their order.
const std::vector<column>& study_columns();

// Returns 0, or 1 when a line of the file was bad, a contour could not be placed or the file
// could not be read to its end; throws usage_error before any row for a file that cannot be
// opened, or a header without the columns it needs.
int run_study(const options& opts, sink& out, sink& err);

} // namespace cli
