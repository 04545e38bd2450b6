// The rows of the station records' runs:
//
//   --records DIR --call CALL   one per mode: call, facility_id, freq_khz, class, community,
//                               hours, site, power_kw, directional, towers, rms_theoretical,
//                               rms_standard, rms_augmented (the records'), rms_standard_computed,
//                               rms_augmented_computed (varnok's, for a directional mode), record
//                               (current or archived)
//   --records DIR --near ...    one per station: call, distance_km and bearing_deg (the geodesic
//                               from the point), then the study file's columns station, site,
//                               freq, class, power, field_1km (non-directional), array, rms, q,
//                               augment (directional), conductivity, permittivity or path
#pragma once
#include "cli/columns.h"
#include "cli/record_stations.h"
#include "records/mode_pattern.h"
#include "records/records.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct records_row {
    const records::station* station = nullptr;
    const records::mode* mode = nullptr;
    std::optional<records::rms_check> check; // a directional mode's
    // A --near row's.
    std::string label;
    double distance_km = 0.0, bearing_deg = 0.0;
    std::string array_name; // the array file's, for a directional mode
    std::optional<record_ground> ground;
};

const std::vector<column>& records_report_columns();
const std::vector<column>& records_near_columns();

} // namespace cli
