// A directional station made from its towers: the pattern it files (47 CFR 73.150(b)(1)) sized to
// the theoretical RMS given, or to the largest the nominal power allows (73.150(b)(1)(i)), its
// standard pattern with the rule's Q or the one given, and the augmentations of 73.152 applied in
// their order. Every face and file that describes an array asks for its station here, so that an
// array file, a study's record and the Commission's records make the same pattern of the same
// towers.
#pragma once

#include "antenna/station_classes.h"
#include "array/augmentation.h"
#include "array/elevation_figures.h"
#include "array/pattern.h"
#include "array/sizing.h"
#include "coverage/horizontal_pattern.h"

#include <optional>
#include <string>
#include <vector>

namespace station {

// What a directional station is made from.
struct directional_request {
    std::vector<array::tower> towers;
    double power_kw = 1.0;                          // the nominal power
    std::optional<double> rms_mv_m;                 // the theoretical RMS it is sized to, at 1 km
    std::optional<double> q_mv_m;                   // a non-standard Q at the horizon, at 1 km
    std::vector<array::augmentation> augmentations; // each sound in itself (array::fault)
};

struct directional_station {
    std::vector<array::tower> towers;
    double power_kw;                                   // the nominal power
    std::optional<double> rms_given;                   // the theoretical RMS asked, if any
    array::power_sizing from_power;                    // the largest pattern the power allows
    array::standard_pattern standard;                  // sized to rms_given, or from the power
    std::optional<array::augmented_pattern> augmented; // where augmentations were asked

    // The field of the pattern filed, augmented where augmented, in mV/m at 1 km toward a
    // bearing in degrees true, at an elevation in degrees.
    double field(double azimuth_deg, double elevation_deg = 0.0) const;
    // The theoretical pattern's multiplying constant.
    double k() const { return standard.theoretical().k(); }
};

// The station, or why there is none: the towers' fault, or the first augmentation refused.
struct directional_made {
    std::optional<directional_station> station;
    std::string refusal; // set exactly when station is empty
};

directional_made make_directional(directional_request request);

// The figures of the pattern filed (augmented where augmented) at an elevation in degrees.
array::elevation_figures figures_at(const directional_station& s, double elevation_deg);

// The theoretical RMS at the figures' elevation of the largest pattern the station's power allows:
// the RMS goes as the multiplying constant k, so the pattern's own is scaled by the power's k
// over its own.
double rms_from_power(const directional_station& s, const array::elevation_figures& f);

// A directional station's theoretical RMS judged by a class under a rule: the class minimum at the
// station's power, and whether the RMS lies between it and what the power allows.
struct rms_judgement {
    double minimum_mv_m;
    bool ok;
};
// The judgement of the RMS at the figures' elevation; none above the horizon, since the rule
// judges the RMS in the horizontal plane only.
std::optional<rms_judgement> judge_rms(const directional_station& s, antenna::station_class c,
                                       antenna::rule r, const array::elevation_figures& f);

// The station's horizontal-plane pattern as the coverage studies take it; it refers to array,
// which must outlive it.
coverage::pattern pattern_of(const directional_station& array);

} // namespace station
