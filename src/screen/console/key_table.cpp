// The key table: a linear search over at most a few dozen short strings, once per byte of an
// escape sequence.
#include "console/key_table.h"

namespace console {
namespace {

// Keeps key strings in a fixed array and compares input with them in the order they were added.
// Adding first runs the same search on the new string, so an exact duplicate is refused, while a
// string that begins or extends a stored one may still go in.
constexpr char esc = 0x1B;

bool is_introducer(unsigned char b) { return b == '[' || b == 'O'; }

} // namespace

bool key_table::add(const char* bytes, int key)
{
    int length = 0;
    // Stops at 16, one past max_length, which is enough to refuse a longer string without reading
    // the rest.
    while (bytes[length] && length <= max_length)
        ++length;
    if (count_ == max_entries || length < 2 || length > max_length || bytes[0] != esc)
        return false;
    for (int i = 1; i < length; ++i)
        if (bytes[i] < 0x20 || bytes[i] > 0x7E)
            return false;
    unsigned char last = static_cast<unsigned char>(bytes[length - 1]);
    if ((last < 0x40 && last != '$') || (length == 2 && is_introducer(last)))
        return false;
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    int known = -1;
    if (match(text, length, known) == found::key)
        return false;
    entry& e = entries_[count_++];
    for (int i = 0; i < length; ++i)
        e.bytes[i] = text[i];
    e.length = length;
    e.key = key;
    return true;
}

key_table::found key_table::match(const unsigned char* bytes, int length, int& key) const
{
    found result = found::nothing;
    for (int i = 0; i < count_; ++i) {
        const entry& e = entries_[i];
        if (e.length < length)
            continue;
        int k = 0;
        while (k < length && e.bytes[k] == bytes[k])
            ++k;
        if (k < length)
            continue;
        if (e.length == length) {
            key = e.key;
            return found::key;
        }
        // Goes on searching: with ESC [ A B stored before ESC [ A, the exact match further on must
        // still win.
        result = found::beginning;
    }
    return result;
}

} // namespace console
