// The layout of the Commission's AM station records: one table of columns per file, in the order
// the older system's extracts write them (they have no header line). Every assumption about the
// files is here, so that a first real download that differs shows as an error naming the file,
// line and column, never as a silently wrong station.
//
// The extracts are pipe-separated, each record ending "|^|" after its last field, so a record of
// a table of N columns splits into N + 2 pieces. Some tables have been published in more than one
// form, told apart by their count of fields. The newer licensing system's dumps use the same
// separators under a header line of column names (alphabetical, with columns added over time):
// their columns are bound by name, and only the names below are read.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace records {

// One of the six tables the records are read from.
enum class table { facility, application, am_eng_data, am_ant_sys, am_towers, am_augs };

constexpr table all_tables[] = {table::facility,  table::application, table::am_eng_data,
                                table::am_ant_sys, table::am_towers,   table::am_augs};

struct table_layout {
    table which;
    const char* name; // as the files are named: "am_ant_sys" for am_ant_sys.dat and .zip
    // Each form the table is published in: its columns in order. An unnamed column ("") is one a
    // form carries whose meaning is not known.
    std::vector<std::vector<const char*>> forms;
    // The columns a header line must name for its dump to be read (the join's keys and what a
    // station is built from); a dump without them is a table whose columns are not known.
    std::vector<const char*> needed;
};

const table_layout& layout_of(table t);

// The table the file name stands for ("am_towers.dat", "gis_am_ant_sys.dat"), if any.
const table_layout* layout_named(const std::string& table_name);

} // namespace records
