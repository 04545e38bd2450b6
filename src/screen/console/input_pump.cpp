// The read loop, and its source on the terminal's file descriptor: poll(2) on the input and the
// wake pipe, so that an idle program sleeps in the kernel until a byte or a signal arrives.
#include "console/input_pump.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <poll.h>
#include <unistd.h>

namespace console {

bool input_pump::pump(long long timeout_ms)
{
    // With the key queue full the bytes stay in the kernel until the program reads keys, and
    // nothing can be known about them: the deadline waits too.
    bool want_bytes = decoder_.room() > 1;
    long long deadline = decoder_.deadline();
    if (want_bytes && deadline >= 0) {
        long long left = std::max(0LL, deadline - source_.now_ms());
        timeout_ms = timeout_ms < 0 ? left : std::min(timeout_ms, left);
    }
    byte_source::ready ready = source_.wait(want_bytes, timeout_ms);
    if (want_bytes && ready.bytes) {
        unsigned char bytes[read_size];
        // One key may be left over in the decoder from the bytes read before.
        int n = source_.read(bytes, std::min(read_size, decoder_.room() - 1));
        if (n == 0)
            return false;
        if (n > 0) {
            decoder_.feed(bytes, n, source_.now_ms());
            return true;
        }
    }
    if (want_bytes)
        decoder_.advance(source_.now_ms()); // nothing is waiting: now the deadline counts
    return true;
}

byte_source::ready terminal_input::wait(bool want_bytes, long long timeout_ms)
{
    struct pollfd fds[2] = {{wake_fd_, POLLIN, 0}, {input_fd_, POLLIN, 0}};
    nfds_t count = want_bytes ? 2 : 1;
    int timeout = timeout_ms > 60000 ? 60000 : static_cast<int>(timeout_ms);
    ready result{false, false};
    if (poll(fds, count, timeout) > 0) {
        if (fds[0].revents) {
            char drained[64];
            while (::read(wake_fd_, drained, sizeof drained) > 0) {
            }
            result.woken = true;
        }
        result.bytes = count > 1 && fds[1].revents != 0;
    }
    return result;
}

int terminal_input::read(unsigned char* bytes, int max)
{
    ssize_t n = ::read(input_fd_, bytes, static_cast<size_t>(max));
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return -1;
    return n < 0 ? 0 : static_cast<int>(n); // an error other than those: the terminal has gone
}

long long terminal_input::now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace console
