// The signals a write can raise, and ending the program by a signal's own default action.
//
// A write past the file size limit raises SIGXFSZ, whose default action ends the program (with a
// core) half way through a file. Every writer of a file holds it off here, so that such a write
// fails with EFBIG and is reported like a full disk. Where the program must end by a signal
// instead (a closed pipe on standard output, an ending signal after the terminal was given
// back), it gives the signal its default action, lets it through and raises it, so that the
// exit status tells the truth. Everything here is async-signal-safe, for use in a handler.
#pragma once

#include <csignal>

namespace fileio {

// The signals whose default action ends the program and that may come from outside at any time.
// The realtime signals, SIGRTMIN to SIGRTMAX, end it too; their range is known only at run time.
inline constexpr int ending_signals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGALRM,
                                         SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};

// SIGXFSZ ignored while it lives: a write past the file size limit then fails with EFBIG. The
// action before is put back at the end.
class file_size_signal_ignored {
public:
    file_size_signal_ignored();
    ~file_size_signal_ignored();
    file_size_signal_ignored(const file_size_signal_ignored&) = delete;
    file_size_signal_ignored& operator=(const file_size_signal_ignored&) = delete;

private:
    struct sigaction saved_ {};
};

// SIGXFSZ ignored from now on, for a program that writes files all through its run, or given its
// default action again.
void ignore_file_size_signal();
void default_file_size_signal();

// Gives sig its default action, lets it through and raises it. Returns where that action does
// not end the program: a stop returns when the program is continued.
void raise_by_default(int sig);

// Ends the program by sig with its default action; by exit status 128 + sig where that does not
// end it. A file being written under its temporary name (fileio/unfinished_file.h) is removed
// first.
[[noreturn]] void end_by_signal(int sig);

} // namespace fileio
