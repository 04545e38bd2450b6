// The read loop between the terminal and the key decoder. It waits for bytes, a wake-up from the
// signal handlers or the decoder's escape deadline, reads what is there in reads of at most 256
// bytes, and tells the decoder the time.
//
// The escape delay decides a lone ESC only when no further byte is waiting: a terminal sends the
// bytes of one key together, so bytes that are already there belong to the sequence, however late
// the program comes to read them (a read that stopped at 256 bytes, a program busy with the keys
// before). The pump therefore looks for waiting bytes first and lets the deadline count only when
// there are none.
#pragma once

#include "console/key_decoder.h"

namespace console {

// Where the pump gets its bytes from: the terminal's input (or a test's script).
class byte_source {
public:
    struct ready {
        bool bytes; // bytes can be read
        bool woken; // a signal handler has noted something
    };
    virtual ~byte_source() = default;
    // Waits up to timeout_ms (-1: no limit, 0: only looks) for a wake-up, and for bytes too
    // when want_bytes.
    virtual ready wait(bool want_bytes, long long timeout_ms) = 0;
    // Reads up to max of the bytes that wait() found: their count, 0 when the input has ended,
    // -1 when there were none after all.
    virtual int read(unsigned char* bytes, int max) = 0;
    // A monotonic clock in milliseconds.
    virtual long long now_ms() = 0;
};

class input_pump {
public:
    static constexpr int read_size = 256;

    input_pump(key_decoder& decoder, byte_source& source) : decoder_(decoder), source_(source) {}

    // One wait of at most timeout_ms (-1: no limit), shortened to the escape deadline; then the
    // bytes found are decoded, or else the deadline is applied. False when the input has ended.
    bool pump(long long timeout_ms);

private:
    key_decoder& decoder_;
    byte_source& source_;
};

// The terminal's input on a file descriptor, with the signal handlers' wake pipe beside it.
class terminal_input : public byte_source {
public:
    terminal_input(int input_fd, int wake_fd) : input_fd_(input_fd), wake_fd_(wake_fd) {}
    ready wait(bool want_bytes, long long timeout_ms) override;
    int read(unsigned char* bytes, int max) override;
    long long now_ms() override;

private:
    int input_fd_;
    int wake_fd_;
};

} // namespace console
