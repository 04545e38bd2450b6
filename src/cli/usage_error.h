// The command line's two errors that end a run: a wrong option or argument, reported as one line
// and status 2, and an input file whose faults were reported, status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace cli {

// A wrong option or argument: one line naming it (the program name and "Try 'varnok --help'."
// are added where it is reported).
class usage_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input file whose faults were reported on standard error, line by line; the run ends with
// status 1 and writes nothing.
class bad_input : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The usage error of an option's value: "--NAME TEXT: WHY", the value as printable_cut() shows it.
usage_error option_error(const char* name, const std::string& text, const std::string& why);

} // namespace cli
