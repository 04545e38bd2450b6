// Key mix of the stream. The program spends most keys at prompts that want one letter, so the
// stream leans on the letters and answers those prompts know; numbers and long printable runs
// feed the line inputs; raw codes and extended pairs try everything else.
#include "key_stream.h"

#include "console/terminal.h"

namespace {

const char command_keys[] = "DdHhFfPpSs?/IiVvQqYyNnWwMm\r\r\r\x1b\x1b";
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

int KeyStream::next()
{
    if (run_left_ > 0)
        return printable_run_key();
    int kind = pick(100);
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
