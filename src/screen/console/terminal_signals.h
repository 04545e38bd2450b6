// The signals that concern the terminal, and the wake pipe that turns them into input for the
// backend's wait. Handlers never draw: they note what happened and write one byte to the pipe,
// and the backend acts at its next wait (redraw after a resize, give the terminal back and stop
// on Ctrl-Z, redraw after a continue, give the terminal back and end on an ending signal).
//
// The ending signals are every signal whose default action ends the program and that may come
// from outside at any time: SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2,
// SIGXCPU, SIGVTALRM, SIGPROF and the realtime signals. Two cases cannot wait for the backend: a
// second ending signal while the first is still unhandled (the program is not waiting, perhaps
// blocked in a write), and the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS) after
// which the program cannot go on. There the handler gives the terminal back itself, with
// async-signal-safe calls only: the reset bytes prepared beforehand, written through a
// descriptor of its own that never blocks (output stopped by flow control is started first),
// then the terminal modes the program found; then the program ends by the same signal, so that
// the exit status tells the truth. SIGXFSZ is ignored: a write beyond the file size limit then
// fails with an error the program reports, instead of ending it half way through a file.
#pragma once

namespace console::terminal_signals {

// Notes the terminal modes as the program found them, opens the wake pipe and installs the
// handlers; false when the pipe cannot be made (nothing is installed then).
bool install();
// Puts every signal back to its default action and closes the pipe.
void remove();

// The descriptor that becomes readable when a handler has noted something.
int wake_fd();

// What the handlers noted; each call clears its note.
bool take_resize();
bool take_stop();
bool take_continue();
// The ending signal that arrived first, or 0; it stays noted.
int ending_signal();
// Notes an ending as if sig had arrived (the terminal has gone away: SIGHUP).
void note_ending(int sig);

// The bytes a handler writes to reset the display (attributes, cursor, the normal screen),
// without padding marks; length 0 while the terminal is not taken over.
void prepare_reset(const char* bytes, int length);

// Stops the program as Ctrl-Z asks, once the terminal has been given back; returns when the
// program is continued.
void stop_self();

// While it lives, the terminal modes and the display can be given back from a background
// process group without being stopped by SIGTTOU, as curses does itself around its own resets:
// under a parent (make, a shell script) the parent stops at once on Ctrl-Z and the shell may
// already have taken the terminal back when the program restores it.
class background_restore {
public:
    background_restore();
    ~background_restore();
    background_restore(const background_restore&) = delete;
    background_restore& operator=(const background_restore&) = delete;

private:
    bool was_blocked_;
};

} // namespace console::terminal_signals
