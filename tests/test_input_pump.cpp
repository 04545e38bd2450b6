// The read loop over a scripted source: bytes that arrive at given times on a clock the test
// drives, read at most 256 at a time, by a program that may be slow to come back for more.
#include "console/input_pump.h"

#include "console/terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace input_pump_tests {

using namespace console;

namespace {

constexpr int up = extended_key(scan::up), down = extended_key(scan::down),
              pgup = extended_key(scan::pgup), pgdn = extended_key(scan::pgdn);

// Bytes arrive at their times; wait() moves the clock on to the next arrival or the timeout.
class scripted_source : public byte_source {
public:
    long long clock = 0;
    std::vector<int> read_sizes; // max asked of each read

    void arrive(long long at, const std::string& bytes) { arrivals_.push_back({at, bytes}); }

    ready wait(bool want_bytes, long long timeout_ms) override
    {
        take_arrived();
        if (want_bytes && waiting_.empty() && !arrivals_.empty() &&
            (timeout_ms < 0 || arrivals_.front().at <= clock + timeout_ms)) {
            clock = std::max(clock, arrivals_.front().at);
            take_arrived();
        } else if (want_bytes && waiting_.empty() && timeout_ms >= 0) {
            clock += timeout_ms;
        }
        return ready{want_bytes && !waiting_.empty(), false};
    }

    int read(unsigned char* bytes, int max) override
    {
        read_sizes.push_back(max);
        int n = std::min(max, static_cast<int>(waiting_.size()));
        std::copy(waiting_.begin(), waiting_.begin() + n, bytes);
        waiting_.erase(0, static_cast<size_t>(n));
        return n;
    }

    long long now_ms() override { return clock; }
    bool exhausted() const { return arrivals_.empty() && waiting_.empty(); }

private:
    struct arrival {
        long long at;
        std::string bytes;
    };
    void take_arrived()
    {
        while (!arrivals_.empty() && arrivals_.front().at <= clock) {
            waiting_ += arrivals_.front().bytes;
            arrivals_.pop_front();
        }
    }
    std::deque<arrival> arrivals_;
    std::string waiting_;
};

// A program that reads keys as the backend does and spends ms_per_key on each one; it stops
// once every byte has arrived and nothing is left to decide.
class SlowProgram : public ::testing::Test {
protected:
    key_decoder decoder{true};
    scripted_source source;
    input_pump pump{decoder, source};

    std::vector<int> run(long long ms_per_key)
    {
        std::vector<int> keys;
        for (int rounds = 0; rounds < 10000; ++rounds) {
            while (decoder.has_key()) {
                keys.push_back(decoder.pop_key());
                source.clock += ms_per_key;
            }
            if (source.exhausted() && decoder.deadline() < 0)
                break;
            EXPECT_TRUE(pump.pump(-1));
        }
        return keys;
    }
};

std::vector<int> repeat(const std::vector<int>& keys, int times)
{
    std::vector<int> all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), keys.begin(), keys.end());
    return all;
}

// 259 bytes at once, byte 256 an ESC: the first read ends inside a sequence, and handling its
// keys takes far longer than the escape delay; the rest of the sequence was waiting all along.
TEST_F(SlowProgram, SequenceCutByAFullReadIsStillOneKey)
{
    std::string burst;
    for (int i = 0; i < 31; ++i)
        burst += "\x1b[6~\x1b[5~";
    burst += "\x1b[6~\x1b[B\x1b[6~";
    ASSERT_EQ(burst.size(), 259u);
    ASSERT_EQ(burst[255], '\x1b');
    source.arrive(0, burst);

    std::vector<int> expected = repeat({pgdn, pgup}, 31);
    expected.insert(expected.end(), {pgdn, down, pgdn});
    EXPECT_EQ(run(30), expected);
    ASSERT_GE(source.read_sizes.size(), 2u);
    EXPECT_EQ(source.read_sizes[0], input_pump::read_size);
}

// Ten quick bursts of paging keys, each arriving while the program is still busy with the last.
TEST_F(SlowProgram, BurstsWhileBusyNeverGiveEsc)
{
    const std::string bursts[3] = {"\x1b[6~\x1b[5~", "\x1b[A\x1b[B", "\x1b[6~\x1b[B"};
    const std::vector<int> keys[3] = {{pgdn, pgup}, {up, down}, {pgdn, down}};
    std::vector<int> expected;
    for (int i = 0; i < 10; ++i) {
        source.arrive(i * 5, bursts[i % 3]);
        expected.insert(expected.end(), keys[i % 3].begin(), keys[i % 3].end());
    }
    EXPECT_EQ(run(40), expected);
}

TEST_F(SlowProgram, LoneEscIsDecidedAfterTheDelayWhenNothingFollows)
{
    source.arrive(100, "\x1b");
    source.arrive(140, "k"); // typed after the delay, while the program waits: a key of its own
    EXPECT_EQ(run(0), (std::vector<int>{27, 'k'}));
}

TEST_F(SlowProgram, EscAndTheRestOfItsSequenceReadLateAreOneKey)
{
    source.arrive(0, "\x1b");
    source.arrive(1, "[A");
    source.clock = 0;
    ASSERT_TRUE(pump.pump(-1)); // the ESC alone
    source.clock = 200;         // busy elsewhere; "[A" arrived meanwhile
    EXPECT_EQ(run(0), std::vector<int>{up});
}

TEST(InputPump, AFullQueueLeavesTheBytesWaitingAndTheDeadlineOpen)
{
    key_decoder decoder(true);
    scripted_source source;
    input_pump pump(decoder, source);
    for (int i = 0; i < key_decoder::capacity - 1; ++i)
        decoder.feed('x', 0);
    decoder.feed(0x1b, 0);
    source.arrive(0, "[B");
    source.clock = 1000;
    EXPECT_TRUE(pump.pump(0));
    EXPECT_TRUE(source.read_sizes.empty());
    EXPECT_EQ(decoder.deadline(), 25); // still open: the bytes after the ESC are unread
    while (decoder.has_key())
        decoder.pop_key();
    EXPECT_TRUE(pump.pump(0));
    ASSERT_TRUE(decoder.has_key());
    EXPECT_EQ(decoder.pop_key(), down);
}

TEST(InputPump, EndOfInputIsReported)
{
    struct ended : byte_source {
        ready wait(bool, long long) override { return ready{true, false}; }
        int read(unsigned char*, int) override { return 0; }
        long long now_ms() override { return 0; }
    } source;
    key_decoder decoder(true);
    input_pump pump(decoder, source);
    EXPECT_FALSE(pump.pump(-1));
}

} // namespace

} // namespace input_pump_tests
