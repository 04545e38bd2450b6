// The ground-wave columns of the command line's rows: what --distance, --conductivity,
// --permittivity, --sea and --contour ask for, read once, and the values they add to each row
// after the evaluation's own columns:
//
//   conductivity_ms_m, permittivity            when a ground-wave column is asked for
//   distance_km, groundwave_db, field_at_distance   with --distance (distance after power)
//   contour_<V>_km for each --contour value V, as typed; empty when beyond 5000 km
//
// The field is the station's inverse-distance field at 1 km at its power, carried over the
// ground by the ground-wave model; one ground is made per frequency and conductivity and asked
// for every distance.
#pragma once

#include "cli/options.h"
#include "cli/quantity.h"
#include "groundwave/groundwave.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cli {

class groundwave_columns {
public:
    // Reads the options; throws usage_error naming a bad value, or a ground-wave column asked
    // for without a conductivity.
    explicit groundwave_columns(const options& opts);

    bool asked() const { return asked_; }
    // The rows each station becomes: the points of --distance (1 without it), for each point of
    // --conductivity.
    std::int64_t rows_per_station() const { return asked_ ? conductivity_.count() * distances() : 1; }
    std::int64_t conductivities() const { return asked_ ? conductivity_.count() : 1; }
    std::int64_t distances() const { return distance_ ? distance_->count() : 1; }
    const std::vector<std::string>& names() const { return names_; }

    // The values of the row of station field e1 mV/m at 1 km at freq MHz, for the conductivity
    // point c and distance point d; a contour beyond the model's reach is empty.
    void values(double freq_mhz, double e1_mv_m, std::int64_t c, std::int64_t d,
                std::vector<std::optional<double>>& out);

private:
    bool asked_ = false;
    axis conductivity_;
    double permittivity_ = 15.0;
    std::optional<axis> distance_;
    std::vector<double> contours_;
    std::vector<std::string> names_;
    // The ground of the last row's frequency and conductivity, kept for the next distance, and
    // its contours for the last field.
    std::unique_ptr<groundwave::ground> ground_;
    double contour_field_ = 0.0;
    std::vector<std::optional<double>> contour_km_;
};

} // namespace cli
