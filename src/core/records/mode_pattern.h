// A mode's radiation as the records license it. A directional mode's pattern is its towers' sized
// to the records' theoretical RMS (as --rms sizes an array), its standard pattern with the special
// Q where one is given and the rule's Q otherwise, augmented by its augmentations, made by the
// core's stations (station/directional_station.h) as every array is; a
// non-directional mode's field at 1 km is its theoretical RMS at 1 kW scaled to its power.
//
// The check: the RMS in the horizontal plane of the standard and augmented patterns varnok
// computes against the records' rms_standard and rms_augmented, to the 4 significant figures of
// 73.150(b)(6); the theoretical RMS the pattern is sized by against the records' second figure of
// it, efficiency_theoretical; and the records' marks of bad or assumed values.
#pragma once
#include "records/records.h"
#include "station/directional_station.h"

#include <optional>
#include <string>
#include <vector>

namespace records {

// The station of a directional mode (its towers sound, as read_records leaves them) as the core
// makes every array's, or why there is none: the first augmentation refused.
::station::directional_made licensed_station(const mode& m);

// A non-directional mode's inverse-distance field at 1 km for its power, mV/m.
double nondirectional_field(const mode& m);

struct rms_check {
    double standard_computed = 0.0;
    std::optional<double> augmented_computed;
    // Each figure of the records that the computation does not reproduce, with the difference
    // ("rms_standard 719.63, computed 712.40 (-7.23)"), and the records' marks ("bad_data_switch
    // B"); empty when the mode agrees.
    std::vector<std::string> differences;
};

// The check of a directional mode against its records' figures.
rms_check check_rms(const mode& m);

// Whether the computed value agrees with the recorded one to 4 significant figures: it lies
// within half a unit of the recorded value's 4th figure, as a value rounded to it would.
bool agrees_to_rule_precision(double recorded, double computed);

} // namespace records
