// The ground-wave part of the command line's rows: what --distance, --conductivity,
// --permittivity, --sea and --contour ask for, and the values they add to each row after the
// evaluation's own columns:
//
//   conductivity_ms_m, permittivity            when a ground-wave column is asked for
//   distance_km, groundwave_db, field_at_distance   with --distance (distance after power)
//   contour_<V>_km for each --contour value V, as typed; empty when nearer than 0.1 km or
//   beyond 5000 km
//
// With --path the ground is a mixed path: a path column in place of the conductivity and
// permittivity, and the field, its dB and the contours follow the path by the method of
// --mixed-path, its grounds made once for the run.
//
// A stations file may carry conductivity, permittivity and distance columns: a station's cells
// stand in for the options, which stay the values of the stations whose cells are empty.
//
// The field is the station's inverse-distance field at 1 km at its power, carried over the
// ground by the ground-wave model; one ground is made per frequency and conductivity and asked
// for every distance.
#pragma once

#include "antenna/evaluate.h"
#include "cli/columns.h"
#include "cli/options.h"
#include "cli/quantity_reader.h"
#include "coverage/ground_cache.h"
#include "coverage/path_field.h"
#include "groundwave/groundwave.h"
#include "plot/groundwave_family.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// A station's own ground and distance, from its cells in a stations file; empty where it has none.
struct station_ground {
    std::optional<double> conductivity_ms_m, permittivity, distance_km;
};

// The ground-wave columns a stations file's header has.
struct file_ground_columns {
    bool conductivity = false, permittivity = false, distance = false;
};

class groundwave_rows {
public:
    // The columns the ground options ask for, with those a stations file's columns add (for
    // a stations file, for_stations_file); throws usage_error for a ground asked without a
    // distance or contour, or a ground-wave column without a conductivity (from the options or
    // the file's column).
    explicit groundwave_rows(const ground_options& g, bool for_stations_file = false,
                             file_ground_columns file = {});

    // Whether the rows have ground-wave columns.
    bool wanted() const { return wanted_; }
    // The rows each station becomes: the points of --distance (1 without it), for each point of
    // --conductivity.
    std::int64_t rows_per_station() const { return wanted_ ? conductivities() * distances() : 1; }
    std::int64_t conductivities() const { return conductivity_ ? conductivity_->count() : 1; }
    std::int64_t distances() const { return distance_ ? distance_->count() : 1; }
    const std::vector<column>& columns() const { return columns_; }
    // The width of the path column's cells in the table (0 without --path).
    std::size_t path_width() const { return row_.path.size(); }

    // The values of the row of station field e1 mV/m at 1 km at freq MHz, for the conductivity
    // point c and distance point d; a contour beyond the model's reach is empty.
    const groundwave_values& row_values(double freq_mhz, double e1_mv_m, std::int64_t c, std::int64_t d);
    // The same for a station of a stations file with its own cells, one row for each of the
    // options' points its cells leave open; throws value_error for a station without a
    // conductivity or distance that its row needs.
    template <class Row>
    void for_each_row(double freq_mhz, double e1_mv_m, const station_ground& own, Row&& row);

private:
    double conductivity_at(std::int64_t c) const
    {
        return sea_ ? groundwave::sea_conductivity_ms_m : conductivity_->at(c);
    }
    const groundwave_values& compute(double freq_mhz, double e1_mv_m, double sigma, double eps,
                                     std::optional<double> distance_km);
    const groundwave_values& compute_over_path(double freq_mhz, double e1_mv_m,
                                               std::optional<double> distance_km);

    bool wanted_ = false;
    bool sea_ = false;
    bool has_distance_column_ = false;
    std::optional<value_list> conductivity_;
    double permittivity_ = groundwave::land_permittivity;
    std::optional<value_list> distance_;
    std::vector<double> contours_;
    std::vector<column> columns_;
    // The ground of the last row's frequency and conductivity, kept for the next distance, and
    // its contours for the last field.
    std::unique_ptr<groundwave::ground> ground_;
    double contour_field_ = 0.0;
    std::vector<std::optional<double>> contour_km_;
    groundwave_values row_;
    // The mixed path of --path, its grounds and its field at the last row's frequency.
    std::optional<coverage::path> path_;
    coverage::mixed_path_method method_ = coverage::mixed_path_method::equivalent_distance;
    coverage::ground_cache grounds_;
    std::unique_ptr<coverage::path_field> path_field_;
    double path_freq_ = 0.0;
};

template <class Row>
void groundwave_rows::for_each_row(double freq_mhz, double e1_mv_m, const station_ground& own, Row&& row)
{
    if (!own.conductivity_ms_m && !sea_ && !conductivity_ && !path_)
        throw value_error{"no conductivity value (a conductivity cell, or --conductivity or --sea)"};
    if (has_distance_column_ && !own.distance_km && !distance_)
        throw value_error{"no distance value (a distance cell, or --distance)"};
    const double eps = own.permittivity.value_or(permittivity_);
    const std::int64_t cs = own.conductivity_ms_m ? 1 : conductivities();
    const std::int64_t ds = own.distance_km || !distance_ ? 1 : distance_->count();
    for (std::int64_t c = 0; c < cs; ++c)
        for (std::int64_t d = 0; d < ds; ++d) {
            const double sigma = own.conductivity_ms_m ? *own.conductivity_ms_m : conductivity_at(c);
            std::optional<double> km = own.distance_km;
            if (!km && distance_)
                km = distance_->at(d);
            const std::optional<double> at = has_distance_column_ ? km : std::nullopt;
            if (!row(path_ ? compute_over_path(freq_mhz, e1_mv_m, at)
                           : compute(freq_mhz, e1_mv_m, sigma, eps, at)))
                return;
        }
}

// What a station's option or its ground given as a range is told by --plot.
constexpr const char* plot_of_one_station = "a range; --plot draws one station";

// The picture of --plot groundwave for a station of field e1 mV/m at 1 km: its ground from
// --conductivity and --permittivity or --sea (one value each), its contours from --contour;
// throws usage_error for a missing ground, a distance or a range.
plot::groundwave_station groundwave_picture(const ground_options& g, const antenna::evaluation& ev);

} // namespace cli
