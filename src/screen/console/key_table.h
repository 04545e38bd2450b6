// The strings a terminal's keys send, as its terminfo description gives them, each with the PC
// key it stands for. The key decoder matches them before its built-in forms; tests make up
// their own. A fixed table: no allocation.
#pragma once

namespace console {

// Key strings of one terminal, each with the key it stands for.
class key_table {
public:
    static constexpr int max_entries = 24;
    static constexpr int max_length = 15;

    // Adds the string a key sends. Only escape sequences are taken: ESC, then printable bytes up
    // to max_length in all, the last one a final byte (or rxvt's '$'), and not ESC [ or ESC O
    // alone; anything else (a lone DEL for Delete, a prefix of longer forms) would take over keys
    // the program reads as they are. The first string added for a sequence wins. True if taken.
    bool add(const char* bytes, int key);
    enum class found { nothing, beginning, key };
    // Whether bytes[0..length) is one of the strings (its key is then set), or the beginning of
    // a longer one, or neither.
    found match(const unsigned char* bytes, int length, int& key) const;
    int size() const { return count_; }

private:
    struct entry {
        unsigned char bytes[max_length];
        int length;
        int key;
    };
    entry entries_[max_entries] = {};
    int count_ = 0;
};

} // namespace console
