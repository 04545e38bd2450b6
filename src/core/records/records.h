// The Commission's AM station records read into stations: the six tables (records/layout.h)
// joined, am_towers and am_augs to am_ant_sys by ant_sys_id, am_ant_sys to am_eng_data by
// application_id, am_eng_data to facility by facility_id. Each am_ant_sys record is one mode of
// operation (day, night, critical hours, unlimited) of an application: its site, nominal power,
// towers and augmentations, and the records' own RMS figures.
//
// The sites are taken as the records give them, on NAD 27 as the Commission has kept AM sites,
// and not shifted: NAD 27 lies within tens of metres of WGS 84 in the conterminous states, far
// less than a contour's distance can tell.
//
// Every line that does not fit is a problem naming its file, line and column; the station it
// belongs to is left out and said to be, and the others are read.
#pragma once
#include "antenna/station_classes.h"
#include "array/augmentation.h"
#include "array/pattern.h"
#include "geo/site.h"
#include "records/table_text.h"

#include <optional>
#include <string>
#include <vector>

namespace records {

// One mode of operation: one record of am_ant_sys.
struct mode {
    long ant_sys_id = 0;
    long application_id = 0;
    long line = 0;         // its line in am_ant_sys
    char hours = 'U';      // hours_operation: U, D, N, C, and R or P
    std::string ant_mode;  // DA1, ND2, ...
    bool directional = false;
    bool archived = false; // eng_record_type A
    geo::site site;
    double power_kw = 0.0;
    // The towers by tower_num, each spacing and orientation from the array's origin (converted
    // where the records measure a tower from the one before it); labelled by their number.
    std::vector<array::tower> towers;
    std::vector<array::augmentation> augmentations;
    std::optional<double> special_q; // q_factor where given: a Q in mV/m at 1 km
    // The records' figures: the theoretical RMS (at the nominal power for a directional system,
    // at 1 kW for a non-directional one), the standard and the augmented.
    std::optional<double> rms_theoretical, rms_standard, rms_augmented;
    std::optional<double> efficiency_theoretical; // the radiation at 1 km: the theoretical RMS again
    std::string bad_data_switch, dummy_data_switch; // blank when sound
};

struct station {
    long facility_id = 0;
    std::string call_sign; // UTF-8
    double freq_khz = 0.0;
    std::string community; // "CITY, ST", UTF-8
    char class_letter = 'B';
    antenna::station_class station_class = antenna::class_bd;
    std::vector<mode> modes; // by application, then as am_ant_sys lists them
};

struct read_options {
    bool archived = false; // archived and superseded systems too, not only the current ones
};

struct read_result {
    std::vector<station> stations; // by call sign
    std::vector<problem> problems; // every line that did not fit, table by table, line by line
    // The stations left out for a bad line: "KAAA (facility 1234): left out for a bad line".
    std::vector<std::string> left_out;
    // The tables not read, and why: "gis_am_sites.dat: a table whose columns are not known".
    std::vector<std::string> unread;
    std::vector<std::string> files; // the files read, as messages name them
};

// Reads the tables of the directory (or their zips); throws unreadable_directory
// (records/table_files.h) when the directory cannot be listed. A table that is not there is a
// problem naming the names looked for.
read_result read_records(const std::string& directory, const read_options& options = {});

// The letters of hours_operation, in words: "daytime", "nighttime", "critical hours", ...
const char* hours_name(char hours);

// Whether the records mark a mode's values bad or assumed.
bool marked_unsound(const mode& m);

} // namespace records
