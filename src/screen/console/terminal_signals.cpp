// The signal handlers, the wake pipe and the reset a handler can do on its own. Everything a
// handler touches is a volatile sig_atomic_t note, the pipe, or data prepared before the handlers
// were installed; every call it makes is async-signal-safe.
#include "console/terminal_signals.h"

#include "fileio/signals.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace console::terminal_signals {
namespace {

volatile sig_atomic_t resize_noted = 0;
volatile sig_atomic_t stop_noted = 0;
volatile sig_atomic_t continue_noted = 0;
volatile sig_atomic_t ending_noted = 0;
int wake_pipe[2] = {-1, -1};

struct termios shell_modes;
bool have_shell_modes = false;
int reset_fd = -1; // the terminal opened anew, never blocking; -1: standard output, checked
char reset_bytes[256];
volatile sig_atomic_t reset_length = 0;

// Signals whose default action ends the program can wait for the backend (fileio::ending_signals).
using fileio::ending_signals;
// Faults: the program cannot go on, the handler restores at once.
const int fault_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};
// What the backend acts on besides.
const int job_signals[] = {SIGTSTP, SIGCONT, SIGWINCH};
// The realtime signals end the program too; their range is known only at run time.
int realtime_first = 0, realtime_last = -1;

bool is_ending(int sig)
{
    for (int s : ending_signals)
        if (s == sig)
            return true;
    return sig >= realtime_first && sig <= realtime_last;
}

bool is_fault(int sig)
{
    for (int s : fault_signals)
        if (s == sig)
            return true;
    return false;
}

// Writes the reset bytes without ever blocking: output stopped by flow control is started
// first, and a terminal that takes nothing gets nothing.
void write_reset()
{
    size_t length = static_cast<size_t>(reset_length);
    if (length == 0)
        return;
    if (reset_fd >= 0) {
        tcflow(reset_fd, TCOON);
        (void)!write(reset_fd, reset_bytes, length);
        return;
    }
    struct pollfd out = {STDOUT_FILENO, POLLOUT, 0};
    if (poll(&out, 1, 0) == 1 && (out.revents & POLLOUT))
        (void)!write(STDOUT_FILENO, reset_bytes, length);
}

// Gives the terminal back from inside a handler (which runs with SIGTTOU blocked): the display
// reset, then the modes.
void restore_from_handler()
{
    write_reset();
    if (have_shell_modes)
        tcsetattr(STDIN_FILENO, TCSANOW, &shell_modes);
}

void wake()
{
    if (wake_pipe[1] >= 0)
        (void)!write(wake_pipe[1], "", 1);
}

extern "C" void on_signal(int sig)
{
    int saved_errno = errno;
    if (is_fault(sig)) {
        restore_from_handler();
        fileio::end_by_signal(sig);
    } else if (is_ending(sig)) {
        if (ending_noted != 0) { // the program is not waiting: it cannot act on the first
            restore_from_handler();
            fileio::end_by_signal(sig);
        }
        ending_noted = sig;
    } else if (sig == SIGTSTP) {
        stop_noted = 1;
    } else if (sig == SIGCONT) {
        continue_noted = 1; // after a stop the program did not ask for (SIGSTOP)
    } else {
        resize_noted = 1;
    }
    wake();
    errno = saved_errno;
}

void set_action(int sig, void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    // Nothing interrupts a handler, SIGTTOU included: its restore works from the background too.
    if (handler == SIG_DFL || handler == SIG_IGN)
        sigemptyset(&action.sa_mask);
    else
        sigfillset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

// Applies handler to every signal the program catches.
void set_all(void (*handler)(int))
{
    for (int sig : ending_signals)
        set_action(sig, handler);
    for (int sig = realtime_first; sig <= realtime_last; ++sig)
        set_action(sig, handler);
    for (int sig : fault_signals)
        set_action(sig, handler);
    for (int sig : job_signals)
        set_action(sig, handler);
}

void unblock(int sig)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

bool open_wake_pipe()
{
    if (pipe(wake_pipe) != 0)
        return false;
    for (int fd : wake_pipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

void close_wake_pipe()
{
    for (int& fd : wake_pipe) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

// A descriptor of its own for the terminal on standard output, so that it can be non-blocking
// without making the shell's descriptor (the same open file) non-blocking too.
void open_reset_fd()
{
    const char* name = ttyname(STDOUT_FILENO);
    reset_fd = name ? open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
}

} // namespace

bool install()
{
    have_shell_modes = tcgetattr(STDIN_FILENO, &shell_modes) == 0;
    if (!open_wake_pipe())
        return false;
    open_reset_fd();
    realtime_first = SIGRTMIN;
    realtime_last = SIGRTMAX;
    set_all(on_signal);
    fileio::ignore_file_size_signal(); // a write beyond the file size limit fails with EFBIG instead
    return true;
}

void remove()
{
    reset_length = 0;
    set_all(SIG_DFL);
    fileio::default_file_size_signal();
    close_wake_pipe();
    if (reset_fd >= 0)
        close(reset_fd);
    reset_fd = -1;
}

int wake_fd() { return wake_pipe[0]; }

bool take_resize()
{
    bool noted = resize_noted != 0;
    resize_noted = 0;
    return noted;
}

bool take_stop()
{
    bool noted = stop_noted != 0;
    stop_noted = 0;
    return noted;
}

bool take_continue()
{
    bool noted = continue_noted != 0;
    continue_noted = 0;
    return noted;
}

int ending_signal() { return ending_noted; }

void note_ending(int sig)
{
    if (ending_noted == 0)
        ending_noted = sig;
}

void prepare_reset(const char* bytes, int length)
{
    reset_length = 0;
    if (length > static_cast<int>(sizeof reset_bytes))
        length = sizeof reset_bytes;
    std::memcpy(reset_bytes, bytes, static_cast<size_t>(length));
    reset_length = length;
}

void stop_self()
{
    fileio::raise_by_default(SIGTSTP);
    // Continued: the handler again, and the notes of the stop itself are spent.
    set_action(SIGTSTP, on_signal);
    resize_noted = continue_noted = 0;
}

background_restore::background_restore()
{
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &old);
    was_blocked_ = sigismember(&old, SIGTTOU) == 1;
}

background_restore::~background_restore()
{
    if (!was_blocked_)
        unblock(SIGTTOU);
}

} // namespace console::terminal_signals
