// Turns the bytes a terminal sends for key presses into PC key codes. Modelled on FTXUI's input
// parser: bytes go in with the time they were read, the decoder says when it next needs to look
// at the clock, is told the time, and hands out the decoded keys in order.
//
// The clock matters only for ESC: a terminal sends the bytes of one key together, so ESC with
// nothing after it within the escape delay is the Esc key, ESC then a letter is Alt with that
// letter, and a sequence that stops half way is dropped. Feeding never looks at the clock: bytes
// fed belong to what came before however late they are fed, because the caller decides (with
// advance) only when it has found no further byte waiting (see input_pump.h).
//
// Escape sequences the program has no key for (mouse reports, focus events, strings) are
// consumed whole and give one extended key without meaning, extended_key(0), so they never
// arrive as typed characters.
//
// The terminal's own key strings (from its terminfo description) can be handed over as a table;
// an escape sequence that equals one of them is that key, before any built-in form is tried.
//
// No allocation: the decoded keys wait in a fixed ring; keys beyond its room are dropped, so the
// caller reads from the terminal only while room() is large enough for what it reads.
#pragma once

#include "console/key_table.h"

namespace console {

class key_decoder {
public:
    static constexpr int escape_delay_ms = 25;
    static constexpr int capacity = 512;
    // In place of a key: a character typed that code page 437 cannot hold (the euro sign, an
    // emoji, a PC graphic that would be a control code). The program never sees it; the
    // terminal rings for it, once per character, so that a field refuses it audibly.
    static constexpr int refused = -1;

    // utf8_input: the terminal sends UTF-8; otherwise bytes 128..255 are Latin-1 characters.
    // terminal_keys: the terminal's key strings, matched before the built-in forms.
    explicit key_decoder(bool utf8_input, const key_table& terminal_keys = key_table());

    // Takes bytes read from the terminal at now_ms (any monotonic clock in milliseconds); an
    // escape still open afterwards has its deadline escape_delay_ms after now_ms.
    void feed(const unsigned char* bytes, int count, long long now_ms);
    void feed(unsigned char byte, long long now_ms);

    // The time at which a pending escape has to be decided, or -1 when nothing waits.
    long long deadline() const { return deadline_; }
    // Tells the decoder the time when no further byte is waiting: an escape whose deadline has
    // come is decided now.
    void advance(long long now_ms);

    bool has_key() const { return count_ > 0; }
    // The oldest decoded key: a plain code 0..255, extended_key(scan) or refused. Needs
    // has_key().
    int pop_key();
    int peek_key() const { return queue_[head_]; }
    // How many more keys fit in the queue.
    int room() const { return capacity - count_; }

private:
    enum class state {
        ground,        // waits for the first byte of a key
        utf8,          // waits for the continuation bytes of a UTF-8 character
        escape,        // after ESC: waits for what it introduces, or the delay that makes it Esc
        csi,           // after ESC [: waits for parameters and the final byte
        linux_fkey,    // after ESC [ [: waits for the letter of a Linux console F1..F5
        ss3,           // after ESC O: waits for the final byte (cursor, function or keypad key)
        x10_mouse,     // after ESC [ M: waits for the three raw bytes of a mouse report
        text_string,   // inside an OSC, DCS, SOS, PM or APC string: waits for BEL or ST
        string_escape, // ESC inside a string: waits for the backslash of ST
    };

    void take(unsigned char byte);
    void built_in(unsigned char byte);
    void hold_new_escape(unsigned char byte);
    void release_held(bool hold_again);
    void begin_escape();
    bool consume(unsigned char byte);
    bool in_ground(unsigned char byte);
    bool in_utf8(unsigned char byte);
    bool in_escape(unsigned char byte);
    bool in_csi(unsigned char byte);
    bool in_linux_fkey(unsigned char byte);
    bool in_ss3(unsigned char byte);
    bool in_x10_mouse(unsigned char byte);
    bool in_string(unsigned char byte);
    bool in_string_escape(unsigned char byte);

    void control(unsigned char byte);
    void character(char32_t code_point);
    void start_sequence(state next, unsigned char introducer);
    void finish_sequence(int key);
    int csi_key(unsigned char final_byte) const;
    void push(int key);

    bool utf8_;
    key_table terminal_keys_;
    state state_ = state::ground;
    long long deadline_ = -1;

    // The sequence being read: the byte after its ESC (0 for an eight-bit introducer), the
    // number of bytes after that, and the first CSI parameter.
    unsigned char introducer_ = 0;
    int seq_length_ = 0;
    int first_param_ = 0;
    bool past_first_param_ = false;
    bool odd_csi_ = false; // private marker or intermediate byte: no key the program knows

    // Bytes from an ESC on that may still become one of the terminal's key strings.
    unsigned char held_[key_table::max_length];
    int held_length_ = 0;

    // The UTF-8 character being read.
    char32_t code_point_ = 0;
    char32_t min_code_point_ = 0;
    int continuation_left_ = 0;

    int queue_[capacity];
    int head_ = 0;
    int count_ = 0;
};

} // namespace console
