// The signals that concern the terminal, and the wake pipe that turns them into input for the
// backend's wait. Handlers never draw: they note what happened and write one byte to the pipe,
// and the backend acts at its next wait (redraw after a resize, give the terminal back and stop
// on Ctrl-Z, redraw after a continue, give the terminal back and end on an ending signal).
//
// The ending signals are SIGINT, SIGTERM, SIGHUP and SIGQUIT. A second one while the first is
// still unhandled means the program is not waiting: the handler then gives the terminal back
// itself, with async-signal-safe calls only (the reset bytes prepared beforehand and the terminal
// modes the program found), and ends the program.
#pragma once

namespace console::terminal_signals {

// Notes the terminal modes as the program found them, opens the wake pipe and installs the
// handlers; false when the pipe cannot be made (nothing is installed then).
bool install();
// Puts every signal back to its default action and closes the pipe.
void remove();

// The descriptor that becomes readable when a handler has noted something.
int wake_fd();
// Empties the pipe once its byte has woken the wait.
void drain_wake();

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

// Ends the program by sig with its default action, so that the exit status tells the truth.
[[noreturn]] void end_by(int sig);

// Stops the program as Ctrl-Z asks, once the terminal has been given back; returns when the
// program is continued.
void stop_self();

} // namespace console::terminal_signals
