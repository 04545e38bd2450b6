// The sinks.
#include "cli/output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

void sink::write(const char* text) { write(text, std::strlen(text)); }

void fd_sink::write_through(const char* data, std::size_t size)
{
    while (size > 0 && error_ == 0) {
        ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno != EINTR)
                error_ = errno;
            continue;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void fd_sink::write(const char* data, std::size_t size)
{
    if (error_ != 0)
        return;
    if (!buffered_) {
        write_through(data, size);
        return;
    }
    if (used_ + size > sizeof buffer_) {
        flush();
        if (size >= sizeof buffer_) {
            write_through(data, size);
            return;
        }
    }
    std::memcpy(buffer_ + used_, data, size);
    used_ += size;
}

bool fd_sink::is_terminal() const { return isatty(fd_) == 1; }

bool fd_sink::flush()
{
    if (used_ > 0)
        write_through(buffer_, used_);
    used_ = 0;
    return error_ == 0;
}

} // namespace cli
