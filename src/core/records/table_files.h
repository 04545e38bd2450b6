// Where the records' tables are found: a directory holding each table as TABLE.dat (or the newer
// system's gis_TABLE.dat), or zipped as TABLE.zip, or together in any other zip of the directory.
// The zips are read with libzip; nothing else of the program links it.
#pragma once
#include "records/layout.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace records {

// The directory cannot be read at all.
class unreadable_directory : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A table's file, read whole.
struct table_file {
    std::string name; // as messages name it: "am_towers.dat", "am_towers.zip:am_towers.dat"
    std::string text;
};

class table_files {
public:
    // Lists the directory; throws unreadable_directory naming it and why.
    explicit table_files(std::string directory);
    // The table's file, or nothing (with why in *missing: the names looked for).
    std::optional<table_file> find(const table_layout& layout, std::string& missing) const;
    // The .dat files and zip entries of the directory that stand for no table the layout knows,
    // by name: their columns are not known, and they are unread.
    std::vector<std::string> unknown_tables() const;

private:
    std::string directory_;
    std::vector<std::string> names_; // of the directory's entries
    std::vector<std::string> zips_;
};

// Whether the path is a directory (the records' tables rather than a study file).
bool is_directory(const std::string& path);

} // namespace records
