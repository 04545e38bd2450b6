// The unfinished file's name, noted where a handler can find it, and the handler that removes the
// file before the signal ends the program.
#include "fileio/unfinished_file.h"

#include "fileio/signals.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace fileio {
namespace {

char noted_name[PATH_MAX];
volatile sig_atomic_t name_noted = 0;

extern "C" void remove_and_end(int sig)
{
    end_by_signal(sig); // which removes the file first
}

// Every signal that ends the program, the realtime ones included.
sigset_t ending_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : ending_signals)
        sigaddset(&set, sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        sigaddset(&set, sig);
    return set;
}

// The ending signals held back while it lives.
class ending_signals_held {
public:
    ending_signals_held()
    {
        const sigset_t ending = ending_set();
        sigprocmask(SIG_BLOCK, &ending, &before_);
    }
    ~ending_signals_held() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    ending_signals_held(const ending_signals_held&) = delete;
    ending_signals_held& operator=(const ending_signals_held&) = delete;

private:
    sigset_t before_;
};

void catch_with_all_blocked(int sig, void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigfillset(&action.sa_mask); // nothing comes between the removal and the ending
    sigaction(sig, &action, nullptr);
}

bool at_default_action(int sig)
{
    struct sigaction current;
    return sigaction(sig, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
           current.sa_handler == SIG_DFL;
}

} // namespace

unfinished_file::unfinished_file(char* name_template) : name_(name_template)
{
    sigemptyset(&caught_);
    const ending_signals_held held;
    fd_ = mkstemp(name_template);
    if (fd_ < 0)
        return;
    if (std::strlen(name_template) < sizeof noted_name) {
        std::strcpy(noted_name, name_template);
        name_noted = 1;
    }
    const sigset_t ending = ending_set();
    for (int sig = 1; sig < NSIG; ++sig)
        if (sigismember(&ending, sig) == 1 && at_default_action(sig)) {
            catch_with_all_blocked(sig, remove_and_end);
            sigaddset(&caught_, sig);
        }
}

unfinished_file::~unfinished_file()
{
    if (fd_ < 0)
        return;
    const int saved_errno = errno;
    const ending_signals_held held;
    if (!renamed_)
        unlink(name_);
    name_noted = 0;
    for (int sig = 1; sig < NSIG; ++sig)
        if (sigismember(&caught_, sig) == 1)
            catch_with_all_blocked(sig, SIG_DFL);
    errno = saved_errno;
}

int unfinished_file::rename_over(const char* target)
{
    const ending_signals_held held;
    if (std::rename(name_, target) != 0)
        return errno;
    renamed_ = true;
    name_noted = 0;
    return 0;
}

void remove_unfinished_file()
{
    if (name_noted) {
        unlink(noted_name);
        name_noted = 0;
    }
}

} // namespace fileio
