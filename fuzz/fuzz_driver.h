// Drives the whole program over a terminal that types a random key stream, and checks after
// every key what must always hold: the station data within their ranges; whenever the main
// SELECT prompt shows, the fixed rows of the main screen as drawn at start-up and class box
// heights on the chart. The program is started again each time it quits, until the budget of
// keys or seconds is spent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct FuzzResult {
    std::uint64_t keys = 0;
    std::uint64_t runs = 0; // program starts
    double seconds = 0;
    std::string failure; // empty when every check held
};

// The keys: a source that gives the next PC key code (or console::extended_key(scan)) and
// returns false when it has no more.
using KeySource = std::function<bool(int& key)>;

FuzzResult run_fuzz(const KeySource& next_key, std::uint64_t seed, std::uint64_t max_keys,
                    double max_seconds);

// The seeded random key stream as a key source.
KeySource random_keys(std::uint64_t seed);
