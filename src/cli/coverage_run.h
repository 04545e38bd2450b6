// A station's contours azimuth by azimuth: the rows (or with --plot contours the exhibit) of
// --contour along each azimuth of --paths FILE, each over its own path, the station's field at 1
// km the same all round for a non-directional station.
//
// The paths file is CSV, one azimuth a line: the azimuth in degrees true, then its path as --path
// writes it (10:20,5:30,15, quoted or not: every field after the first is the path) or a bare
// conductivity in mS/m; a header line azimuth,path is optional. A bad line is reported with its
// number on standard error and the good ones are written; the run then ends with status 1.
#pragma once

#include "cli/options.h"
#include "cli/output.h"
#include "coverage/path.h"
#include "station/placed_station.h"

#include <string>
#include <vector>

namespace cli {

using station::azimuth_path;

struct paths_file {
    std::string name;                // as messages name it: the path shown, or "standard input"
    std::vector<azimuth_path> paths; // the good lines, in the file's order
    bool bad_lines = false;
};

// Reads path ("-": standard input); each bad line is written to err as "varnok: NAME:LINE: why".
// Throws usage_error where the file cannot be opened or read, or holds no line at all.
paths_file read_paths_file(const char* path, sink& err);

// The contours' rows or exhibit; 1 when a line of the paths file was bad.
int run_contours(const options& opts, sink& out, sink& err);

} // namespace cli
