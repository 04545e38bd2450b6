// The rows of each table as the join needs them, read from their cells: numbers read, letters
// checked, sites in range. A row that does not read is a problem naming its file, line and column,
// and the keys it carries are marked bad so that the join leaves its station out.
#pragma once
#include "array/augmentation.h"
#include "array/element.h"
#include "records/records.h"
#include "records/table_text.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace records {

struct facility_row {
    long line = 0;
    std::string call_sign, community; // UTF-8
    double freq_khz = 0.0;
};

struct application_row {
    long facility_id = 0;
    std::string community;
};

struct eng_row {
    long line = 0;
    long facility_id = 0;
    char class_letter = 'B';
};

struct ant_sys_row {
    mode m;                    // all but the towers and augmentations
    long tower_count = 0;
    std::optional<long> aug_count;
};

struct tower_row {
    long line = 0;
    long number = 0;
    bool from_previous = false; // tower_ref_switch 1: spacing and orientation from the tower before
    std::optional<double> field_ratio;
    double phase_deg = 0.0, spacing_deg = 0.0, orientation_deg = 0.0;
    array::element el;
};

struct aug_row {
    long line = 0;
    array::augmentation aug;
};

// The keys of the lines that did not fit, to leave their stations out.
struct bad_keys {
    std::set<long> facilities, applications, ant_systems;
    std::map<long, std::string> call_signs; // of the bad facility lines, to name their stations
};

// What the six tables hold, keyed for the join.
struct table_rows {
    std::map<long, facility_row> facilities;   // AM facilities only
    std::map<long, application_row> applications;
    std::map<long, eng_row> eng;                // by application_id
    std::vector<ant_sys_row> ant_systems;       // as listed
    std::set<long> every_ant_sys_id;            // current and archived, for the towers' join
    std::map<long, std::vector<tower_row>> towers; // by ant_sys_id
    std::map<long, std::vector<aug_row>> augs;     // by ant_sys_id
    bad_keys bad;
};

// Reads the rows of one table into rows, its problems into problems.
void read_table_rows(table t, table_reader& reader, const read_options& options, table_rows& rows,
                     std::vector<problem>& problems);

} // namespace records
