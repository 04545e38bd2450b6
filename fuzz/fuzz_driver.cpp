// The fuzz terminal and its checks. A check that fails stops the run with a message naming the
// key count, so the failure can be replayed with the same seed and a budget just past it.
#include "fuzz_driver.h"

#include "app/app.h"
#include "app/station.h"
#include "console/console.h"
#include "invariants.h"
#include "key_stream.h"

#include <chrono>
#include <random>

namespace {

struct budget_spent {};
struct check_failed {
    std::string what;
};

class FuzzTerminal : public console::terminal {
public:
    FuzzTerminal(const KeySource& next_key, std::uint64_t seed, std::uint64_t max_keys,
                 double max_seconds)
        : next_key_(next_key), waiting_rng_(seed ^ 0x5eedu), max_keys_(max_keys),
          max_seconds_(max_seconds), start_(std::chrono::steady_clock::now())
    {
    }

    std::uint64_t keys() const { return keys_; }
    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

    void present(const screen_type&, int, int) override {}
    void bell() override {}
    void sleep_ms(int) override {}

    // Some keys arrive typed ahead, so that the keyboard flushes have something to drop.
    bool key_waiting() override { return waiting_rng_() % 10 == 0; }

    int read_key() override
    {
        std::string problem = check_invariants();
        if (!problem.empty())
            throw check_failed{"after key " + std::to_string(keys_) + ": " + problem};
        int key = 0;
        if (keys_ >= max_keys_ || (keys_ % 1024 == 0 && seconds() >= max_seconds_) || !next_key_(key))
            throw budget_spent{};
        ++keys_;
        return keep_names_local(key);
    }

private:
    // A typed file name never holds a slash, so every save stays in the working directory.
    static int keep_names_local(int key)
    {
        if (key == '/' && on_save_prompt())
            return '_';
        return key;
    }

    const KeySource& next_key_;
    std::mt19937_64 waiting_rng_;
    std::uint64_t max_keys_;
    double max_seconds_;
    std::chrono::steady_clock::time_point start_;
    std::uint64_t keys_ = 0;
};

} // namespace

KeySource random_keys(std::uint64_t seed)
{
    return [stream = KeyStream(seed)](int& key) mutable {
        key = stream.next();
        return true;
    };
}

FuzzResult run_fuzz(const KeySource& next_key, std::uint64_t seed, std::uint64_t max_keys,
                    double max_seconds)
{
    FuzzTerminal terminal(next_key, seed, max_keys, max_seconds);
    console::set_terminal(&terminal);
    FuzzResult result;
    try {
        for (;;) {
            console::reset();
            app::reset_station_data();
            forget_start_up_screen();
            ++result.runs;
            app::run();
        }
    } catch (const budget_spent&) {
    } catch (const check_failed& failure) {
        result.failure = failure.what;
    }
    console::set_terminal(nullptr);
    result.keys = terminal.keys();
    result.seconds = terminal.seconds();
    return result;
}
