// The arithmetic of a directional antenna's proof of performance (47 CFR 73.151): the radials'
// measured inverse-distance fields at 1 km, each fitted from its survey, against the pattern the
// station is authorised for.
//
// - Each radial's measured field is compared with the pattern at its bearing: within the
//   pattern when it does not exceed it, with the margin in dB (positive inside). A radial beyond
//   the pattern asks for a modified pattern (73.152(a)); an augmentation centred on it may take
//   the measured field at its central azimuth, or 120 % of it where the radial holds a
//   monitoring point, to leave the monitoring point its tolerance (73.152(d)(2)(iv)).
// - The measured pattern is the authorised one scaled at each azimuth by the ratio of measured
//   to pattern field, that ratio linear in bearing between the measured radials and closing
//   round north; its RMS must be at least 85 % of the pattern's RMS and at least the class's
//   minimum for the nominal power, whichever is higher (73.151(a)).
#pragma once

#include "coverage/horizontal_pattern.h"

#include <optional>
#include <string>
#include <vector>

namespace coverage {

struct measured_radial {
    std::string label;
    double bearing_deg; // degrees true
    double field_1km;   // the measured inverse-distance field at 1 km, mV/m
    bool monitoring_point = false;
};

// The share of the pattern's RMS the measured RMS must reach, and the allowance an
// augmentation takes over the measured field on a radial that holds a monitoring point.
constexpr double least_rms_share = 0.85;
constexpr double monitoring_point_allowance = 1.2;

struct radial_check {
    double pattern_field; // the pattern at the radial's bearing, mV/m
    bool within_pattern;  // the measured field does not exceed it
    double margin_db;     // 20 log10(pattern / measured): how far inside (negative: beyond)
    // For a radial beyond the pattern: the field an augmentation centred on it may take at its
    // central azimuth.
    std::optional<double> augmentation_field;
};

struct proof {
    std::vector<radial_check> radials; // in the order given
    double rms_pattern;                // the authorised pattern's RMS in the horizontal plane
    double rms_measured;
    double least_rms;    // the higher of 85 % of rms_pattern and the class minimum
    bool rms_ok;         // rms_measured >= least_rms
    bool within_pattern; // every radial within the pattern
    // The proof's verdict: every radial within the pattern filed (the augmented one where it is
    // augmented, so that a radial beyond the standard pattern passes where an augmentation
    // centred on it covers it), and the RMS test.
    bool proof_ok;
};

// Why radials cannot be proved against a pattern: none given, two on one bearing, a field not
// above 0, or a pattern not above 0 at a radial's bearing (the ratio would be unbounded).
std::optional<std::string> check_radials(const std::vector<measured_radial>& radials,
                                         const pattern& authorised);

// The proof. class_minimum_rms_mv_m is the class's minimum effective field at 1 km for the
// nominal power (the minimum for 1 kW times the square root of the power in kW). The radials
// must pass check_radials.
proof prove(const std::vector<measured_radial>& radials, const pattern& authorised,
            double class_minimum_rms_mv_m);

// The RMS over azimuth in the horizontal plane of a pattern scaled by ratio(azimuth); the
// integral is taken piece by piece between the given bearings (where the ratio may bend), by
// Simpson's rule in steps of at most half a degree. With no bearings, the pattern itself.
double rms_over_azimuth(const pattern& field, const pattern& ratio, std::vector<double> bearings_deg);

} // namespace coverage
