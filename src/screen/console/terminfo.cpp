// Terminfo strings, through curses' tigetstr.
#include "console/terminfo.h"

#include "console/terminal.h"

#include <curses.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace console::terminfo {
namespace {

// The capability's string, or nullptr where the description has none.
const char* string_of(const char* capability)
{
    char* cap = tigetstr(capability);
    // tigetstr answers -1 for a name that is no string capability and null for an absent one; both
    // become nullptr, so callers need one test.
    return cap == nullptr || cap == reinterpret_cast<char*>(-1) ? nullptr : cap;
}

// Appends a string without its padding marks ($<5>), which only tputs understands.
void append_unpadded(const char* text, char* out, int& length, int size)
{
    // Keeps one byte of out unused: a size of 256 takes at most 255 bytes. The rest is cut off,
    // and no closing zero is written.
    for (const char* p = text; *p && length + 1 < size; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* close = std::strchr(p, '>');
            if (close) {
                // Leaves p on the '>', which the loop's own step then passes: ESC [ m $<2> becomes
                // ESC [ m. Without a '>' the '$' is copied.
                p = close;
                continue;
            }
        }
        out[length++] = *p;
    }
}

} // namespace

bool has(const char* capability) { return string_of(capability) != nullptr; }

key_table key_strings()
{
    const struct {
        const char* capability;
        int scan_code;
    } keys[] = {
        {"khome", scan::home}, {"kend", scan::end},   {"kpp", scan::pgup},   {"knp", scan::pgdn},
        {"kcuu1", scan::up},   {"kcud1", scan::down}, {"kcub1", scan::left}, {"kcuf1", scan::right},
        {"kich1", scan::ins},  {"kdch1", scan::del},
    };
    key_table table;
    // A string that add refuses leaves its key out of the table; these keys go in before the
    // function keys, so they win a shared string.
    for (const auto& key : keys)
        if (const char* text = string_of(key.capability))
            table.add(text, extended_key(key.scan_code));
    for (int n = 1; n <= 10; ++n) {
        char capability[8];
        std::snprintf(capability, sizeof capability, "kf%d", n);
        // The scan codes run on without a gap: kf10 gives 59 + 9 = 68, scan::f10.
        if (const char* text = string_of(capability))
            table.add(text, extended_key(scan::f1 + n - 1));
    }
    return table;
}

int reset_bytes(char* out, int size)
{
    int length = 0;
    for (const char* capability : {"sgr0", "cnorm", "rmcup"})
        if (const char* text = string_of(capability))
            append_unpadded(text, out, length, size);
    return length;
}

} // namespace console::terminfo
