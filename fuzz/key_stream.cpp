// Key mix of the stream. The program spends most keys at prompts that want one letter, so the
// stream leans on the letters and answers those prompts know; numbers and long printable runs
// feed the line inputs; raw codes and extended pairs try everything else.
#include "key_stream.h"

#include "console/terminal.h"

#include <cstdio>

namespace {

const char command_keys[] = "DdHhFfPpSs?/IiVvQqYyNnWwMmRr\r\r\r\x1b\x1b";
const char number_chars[] = "0123456789.-+eE ";
const int known_scans[] = {71, 72, 73, 75, 77, 79, 80, 81, 82, 83, 59, 60, 68, 37, 37, 37};

} // namespace

int KeyStream::printable_run_key()
{
    --run_left_;
    if (pick(3) == 0)
        return number_chars[pick(sizeof number_chars - 1)];
    return 32 + pick(95);
}

// A number around one of the ranges the entries check (frequency, power, height in each unit),
// often just inside or outside an end, so that readings land all over the charts.
void KeyStream::start_number()
{
    static const double spans[][2] = {
        {0.5, 1.75}, {0.0, 55.0}, {0.04, 0.7}, {10.0, 1200.0}, {10.0, 240.0}};
    const auto& span = spans[pick(5)];
    double unit = static_cast<double>(rng_() >> 11) / static_cast<double>(1ull << 53);
    std::snprintf(number_, sizeof number_, "%.*f", 1 + pick(5), span[0] + unit * (span[1] - span[0]));
    number_at_ = 0;
}

int KeyStream::next()
{
    if (number_at_ >= 0) {
        char c = number_[number_at_++];
        if (c != '\0')
            return c;
        number_at_ = -1;
        return '\r';
    }
    if (run_left_ > 0)
        return printable_run_key();
    int kind = pick(100);
    if (kind < 8) {
        start_number();
        return next();
    }
    if (kind < 40)
        return command_keys[pick(sizeof command_keys - 1)];
    if (kind < 55)
        return number_chars[pick(sizeof number_chars - 1)];
    if (kind < 65) {
        run_left_ = 1 + pick(40);
        return printable_run_key();
    }
    if (kind < 80)
        return console::extended_key(known_scans[pick(sizeof known_scans / sizeof known_scans[0])]);
    if (kind < 85)
        return console::extended_key(pick(256));
    return pick(256);
}
