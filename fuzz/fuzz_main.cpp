// varnok_fuzz: drives the whole program with a seeded random key stream and checks it after
// every key. Runs in a temporary working directory, so the screens it saves land there.
//   varnok_fuzz [--seed N] [--keys N] [--seconds S]
// Whichever budget given ends first; seconds alone run for the seconds, and with neither the
// run is a million keys.
#include "fuzz_driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::uint64_t seed = 1, keys = 0;
    double seconds = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--keys"))
            keys = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::strtod(argv[i + 1], nullptr);
    }
    if (keys == 0)
        keys = seconds > 0 ? std::numeric_limits<std::uint64_t>::max() : 1000000;
    if (seconds <= 0)
        seconds = std::numeric_limits<double>::infinity();
    // A save syncs its file to the disk; a run saves thousands of screens, which in memory
    // (/dev/shm, unless TMPDIR names a place) cost the fuzzer no waiting for a disk.
    std::error_code no_shm;
    fs::path scratch = !std::getenv("TMPDIR") && fs::is_directory("/dev/shm", no_shm)
                           ? fs::path("/dev/shm")
                           : fs::temp_directory_path();
    std::string dir_template = (scratch / "varnok-fuzz-XXXXXX").string();
    if (!mkdtemp(dir_template.data()) || chdir(dir_template.c_str()) != 0) {
        std::perror("varnok_fuzz: temporary directory");
        return 2;
    }
    FuzzResult result = run_fuzz(random_keys(seed), seed, keys, seconds);
    if (chdir("/") != 0)
        std::perror("varnok_fuzz: leaving the temporary directory");
    fs::remove_all(dir_template);
    std::printf("seed %llu: %llu keys, %llu program starts, %.2f s, %.0f keys/s\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(result.keys),
                static_cast<unsigned long long>(result.runs), result.seconds,
                result.seconds > 0 ? result.keys / result.seconds : 0.0);
    if (!result.failure.empty()) {
        std::printf("FAILED %s\n", result.failure.c_str());
        return 1;
    }
    return 0;
}
