// A random stream of PC key codes for driving the whole program: every code 0 to 255, extended
// pairs (the known keys and unknown scan codes), runs of printable characters, and enough command
// and answer keys to reach every prompt. Seeded, so a failing run can be repeated.
#pragma once

#include <cstdint>
#include <random>

class KeyStream {
public:
    explicit KeyStream(std::uint64_t seed) : rng_(seed) {}

    // The next key: a plain code 0..255 or console::extended_key(scan).
    int next();

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    int printable_run_key();
    void start_number();

    std::mt19937_64 rng_;
    int run_left_ = 0;     // characters left in the current printable run
    char number_[24] = {}; // a well-formed number being typed, then Enter
    int number_at_ = -1;   // next character of number_, -1 when none is being typed
};
