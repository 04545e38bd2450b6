// A file written under a temporary name beside the one it is to replace, which a signal ending
// the program half way through must not leave behind.
//
// While one lives, every ending signal (fileio/signals.h) still at its default action is caught
// by a handler that removes the file and then ends the program by that same signal, so that the
// exit status tells the truth. A handler of the program's own is left in place: one that only
// notes the signal (the screen program's) lets the write finish, and one that ends the program
// by end_by_signal removes the file on the way. The file is made and its name noted, and renamed
// or removed and its name forgotten, with the ending signals held back: no signal finds a file
// whose name is not noted yet, or removes a name that already stands for the finished file.
// Only SIGKILL, which nothing catches, can leave it.
//
// One at a time. The handler touches only the noted name, a fixed buffer, and calls only unlink
// and the calls of end_by_signal.
#pragma once

#include <csignal>

namespace fileio {

class unfinished_file {
public:
    // Creates the file from name_template, whose trailing XXXXXX are filled in as mkstemp does.
    // fd() is -1, with errno set, where it cannot be made.
    explicit unfinished_file(char* name_template);
    // Removes the file unless it was renamed into place, and puts the signals' actions back.
    ~unfinished_file();
    unfinished_file(const unfinished_file&) = delete;
    unfinished_file& operator=(const unfinished_file&) = delete;

    // The file, open for writing; the caller closes it.
    int fd() const { return fd_; }

    // Renames the finished file over target: 0, or the errno of the failure (the file is then
    // still unfinished, and removed at the end).
    int rename_over(const char* target);

private:
    int fd_ = -1;
    const char* name_;
    bool renamed_ = false;
    sigset_t caught_; // the signals whose default action the handler stands in for
};

// Removes the unfinished file, where there is one: for a handler about to end the program.
// Async-signal-safe.
void remove_unfinished_file();

} // namespace fileio
