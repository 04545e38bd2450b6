// The rows of a directional array, in the three formats of the command line:
//
//   one per elevation:  elevation_deg, k, e_rss, q, rms_theoretical, rms_standard,
//                       rms_augmented (when augmented), rms_from_power, power_kw, and with
//                       --class: class, rms_minimum, rms_ok
//   with --azimuth:     elevation_deg, azimuth_deg, theoretical, standard, augmented (when
//                       augmented), one per elevation and azimuth
//
// Q and the RMS figures are those of the row's elevation; rms_from_power is the theoretical RMS
// there of the largest pattern the power allows. The class minimum (73.189(b)(2)) judges the
// horizontal plane: rms_minimum and rms_ok are written on its row and missing above it. Fields
// are mV/m at 1 km.
#pragma once

#include "antenna/station_classes.h"
#include "array/elevation_figures.h"
#include "cli/columns.h"
#include "cli/directional.h"
#include "cli/row_format.h"

#include <functional>
#include <optional>
#include <vector>

namespace cli {

// The class an array is judged by, and the rule.
struct array_judging {
    antenna::station_class station_class;
    antenna::rule judged_by;
};

struct array_row {
    const directional_station* station = nullptr;
    std::optional<array_judging> judged;
    array::elevation_figures figures{}; // a figures row's
    // A field row's.
    double azimuth_deg = 0.0;
    double theoretical = 0.0, standard = 0.0;
    std::optional<double> augmented;
};

// The columns of each kind of row, for an array augmented or not and judged by a class or not.
std::vector<column> array_figure_columns(bool augmented, bool judged);
std::vector<column> array_field_columns(bool augmented);
// Every column of the array's rows, for the tests that hold the help and the manual to them.
std::vector<column> every_array_column();

// The figures of the station at an elevation, as a row.
array_row figures_row(const directional_station& s, std::optional<array_judging> judged,
                      double elevation_deg);

// Each row in turn, to row(sources) until it returns false: the figures of each elevation, or
// the fields at each elevation and azimuth, elevation slowest.
using array_row_sink = std::function<bool(const row_sources&)>;
void for_each_figures_row(const directional_station& s, std::optional<array_judging> judged,
                          const value_list& elevations, const array_row_sink& row);
void for_each_field_row(const directional_station& s, const value_list& elevations,
                        const value_list& azimuths, const array_row_sink& row);

} // namespace cli
