// The columns a directional station's proof (--survey with --array) adds to the survey's rows:
//
//   pattern_field, within_pattern, margin_db, augmentation_field   on a radial's row
//   within_pattern, rms_standard (rms_augmented with --augment), rms_measured, rms_least, rms_ok
//                                                                   on the effective row
//
// A radial's within_pattern says its measured field does not exceed the pattern at its bearing;
// margin_db how far inside (negative: beyond); augmentation_field, for a radial beyond the
// pattern, the field an augmentation centred on it may take (47 CFR 73.152(d)(2)(iv)). The
// effective row's within_pattern says every radial is; rms_ok that the measured RMS reaches
// rms_least, the higher of 85 % of the pattern's RMS and the class minimum (73.151(a)).
#pragma once

#include "cli/columns.h"

#include <vector>

namespace cli {

std::vector<column> proof_columns(bool augmented);

} // namespace cli
