// The precision 47 CFR 73.150(b)(6) accepts for the values that describe an array: a field
// ratio to 3 significant figures, a phase, spacing, orientation or height to 0.1 degree, a
// theoretical RMS to 4 significant figures. Greater precision raises a presumption that the
// array is unstable; it is a warning for the face to show, never an error.
#pragma once

#include "array/pattern.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace array {

struct precision_warning {
    static constexpr std::size_t whole_array = static_cast<std::size_t>(-1);
    std::size_t tower; // the tower's index, or whole_array for the RMS
    std::string text;  // "field ratio 1.8912 has more than the 3
                       // significant figures of 73.150(b)(6)"
};

// Every value given beyond the precision, tower by tower in the order given, then the RMS.
std::vector<precision_warning> precision_warnings(const std::vector<tower>& towers,
                                                  std::optional<double> rms_mv_m = std::nullopt);

} // namespace array
