// libFuzzer entry over the same driver: the input bytes are the keys, a byte 0 followed by
// another byte making an extended key, so coverage guidance can steer into every prompt.
// Built only with clang (make libfuzz); the screens it saves land in the working directory.
#include "fuzz_driver.h"

#include "console/terminal.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    std::size_t at = 0;
    KeySource bytes = [&](int& key) {
        if (at >= size)
            return false;
        key = data[at++];
        if (key == 0 && at < size)
            key = console::extended_key(data[at++]);
        return true;
    };
    FuzzResult result = run_fuzz(bytes, 1, size, 10.0);
    if (!result.failure.empty()) {
        std::fprintf(stderr, "varnok check failed %s\n", result.failure.c_str());
        std::abort();
    }
    return 0;
}
