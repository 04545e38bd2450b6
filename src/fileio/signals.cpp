// The file size signal held off, and a signal raised with its default action: sigaction and
// sigprocmask only, so that a handler may call them.
#include "fileio/signals.h"

#include "fileio/unfinished_file.h"

#include <cstring>

#include <unistd.h>

namespace fileio {
namespace {

void set_action(int sig, void (*handler)(int), struct sigaction* before = nullptr)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, before);
}

void unblock(int sig)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace

file_size_signal_ignored::file_size_signal_ignored() { set_action(SIGXFSZ, SIG_IGN, &saved_); }

file_size_signal_ignored::~file_size_signal_ignored() { sigaction(SIGXFSZ, &saved_, nullptr); }

void ignore_file_size_signal() { set_action(SIGXFSZ, SIG_IGN); }

void default_file_size_signal() { set_action(SIGXFSZ, SIG_DFL); }

void raise_by_default(int sig)
{
    set_action(sig, SIG_DFL);
    unblock(sig);
    raise(sig);
}

void end_by_signal(int sig)
{
    remove_unfinished_file();
    raise_by_default(sig);
    _exit(128 + sig);
}

} // namespace fileio
