// The signal handlers, the wake pipe and the reset a handler can do on its own. Everything a
// handler touches is a volatile sig_atomic_t note, the pipe, or data prepared before the handlers
// were installed.
#include "console/terminal_signals.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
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
char reset_bytes[256];
volatile sig_atomic_t reset_length = 0;

const int caught_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};

bool is_ending(int sig) { return sig == SIGINT || sig == SIGTERM || sig == SIGHUP || sig == SIGQUIT; }

// Gives the terminal back from inside a handler: the display reset, then the modes.
void restore_from_handler()
{
    if (reset_length > 0)
        (void)!write(STDOUT_FILENO, reset_bytes, static_cast<size_t>(reset_length));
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
    if (is_ending(sig)) {
        if (ending_noted != 0) {
            restore_from_handler();
            end_by(sig);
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

void install_handler(int sig)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    for (int other : caught_signals)
        sigaddset(&action.sa_mask, other);
    sigaction(sig, &action, nullptr);
}

void set_default(int sig)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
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

} // namespace

bool install()
{
    have_shell_modes = tcgetattr(STDIN_FILENO, &shell_modes) == 0;
    if (!open_wake_pipe())
        return false;
    for (int sig : caught_signals)
        install_handler(sig);
    return true;
}

void remove()
{
    reset_length = 0;
    for (int sig : caught_signals)
        set_default(sig);
    close_wake_pipe();
}

int wake_fd() { return wake_pipe[0]; }

void drain_wake()
{
    char buf[64];
    while (read(wake_pipe[0], buf, sizeof buf) > 0) {
    }
}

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

void end_by(int sig)
{
    set_default(sig);
    unblock(sig);
    raise(sig);
    _exit(128 + sig);
}

void stop_self()
{
    set_default(SIGTSTP);
    unblock(SIGTSTP);
    raise(SIGTSTP);
    // Continued: the handler again, and the notes of the stop itself are spent.
    install_handler(SIGTSTP);
    resize_noted = continue_noted = 0;
}

} // namespace console::terminal_signals
