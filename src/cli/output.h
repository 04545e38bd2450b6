// Where the command line's text goes: a sink takes bytes. The program's sinks are buffered writers
// to a file descriptor that remember the first failure (a full disk, a closed pipe), so that the
// rows stop at once and the failure can be reported; tests and the benchmark use sinks in memory.
#pragma once

#include "text/shortest_number.h"

#include <cstddef>
#include <string>

namespace cli {

class sink {
public:
    virtual void write(const char* data, std::size_t size) = 0;
    // Whether a write has failed; later writes are then dropped.
    virtual bool failed() const { return false; }
    // Whether the text goes to a terminal, which a control character in it would act on.
    virtual bool is_terminal() const { return false; }
    void write(const char* text);
    void write(const std::string& text) { write(text.data(), text.size()); }

protected:
    ~sink() = default;
};

// Buffered output to a file descriptor.
class fd_sink : public sink {
public:
    explicit fd_sink(int fd, bool buffered = true) : fd_(fd), buffered_(buffered) {}
    ~fd_sink() { flush(); }
    fd_sink(const fd_sink&) = delete;
    fd_sink& operator=(const fd_sink&) = delete;

    void write(const char* data, std::size_t size) override;
    using sink::write;
    bool failed() const override { return error_ != 0; }
    bool is_terminal() const override;
    // Writes what is buffered; false if this or an earlier write failed.
    bool flush();
    // The errno of the first failure, 0 while none.
    int error() const { return error_; }

private:
    void write_through(const char* data, std::size_t size);

    int fd_;
    bool buffered_;
    int error_ = 0;
    std::size_t used_ = 0;
    char buffer_[1 << 16];
};

// Keeps everything written, for tests.
class string_sink : public sink {
public:
    std::string text;
    void write(const char* data, std::size_t size) override { text.append(data, size); }
    using sink::write;
};

// Drops everything and counts the bytes, for the benchmark.
class null_sink : public sink {
public:
    std::size_t bytes = 0;
    void write(const char*, std::size_t size) override { bytes += size; }
    using sink::write;
};

// The shortest decimal text that reads back as the same double (std::to_chars), written at p,
// which has room for 32 characters; returns the end of the text.
using text::put_shortest;
using text::shortest;

} // namespace cli
