// varnok on the command line: one station, a sweep of ranges, or a file of stations, written as
// a table, CSV or JSON Lines to standard output. It never needs a terminal and never starts
// curses. Errors go to standard error as one line that starts "varnok: "; the exit status is 0,
// 1 when some stations of a file were bad or the output failed, and 2 for a usage error.
#pragma once

#include "cli/output.h"

namespace cli {

// Runs the command line of argv (options present) on standard output and standard error. A
// closed pipe on standard output ends the program by SIGPIPE, quietly, as other programs end.
int run(int argc, char** argv);

// The same with the two streams given, for tests and the benchmark.
int run(int argc, char** argv, sink& out, sink& err);

} // namespace cli
