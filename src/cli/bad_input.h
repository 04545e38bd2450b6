// An input file whose faults were reported on standard error, line by line: the run ends with
// status 1 and writes nothing. The array file's reader throws it; the command line, and a study
// that reads an array file for a station, report it.
#pragma once

#include <stdexcept>

namespace cli {

// An input file whose faults were reported, line by line.
class bad_input : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace cli
