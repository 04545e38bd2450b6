// The key decoder as a state machine over single bytes. Each state's handler either consumes the
// byte or, when the byte ends what came before without belonging to it (ESC in the middle of a
// sequence, a non-continuation byte in a UTF-8 character), leaves it for the new state. In front
// of it, the terminal's key strings hold the bytes from an ESC on while they may still become
// one of them (see take).
//
// Built-in forms, by terminal: xterm (CSI and SS3 cursor keys, CSI H/F and SS3 H/F for Home and
// End, SS3 P..S and CSI 15~ .. 21~ for the function keys, modifiers as a second parameter),
// tmux and screen (CSI 1~ and 4~ for Home and End), the Linux console (CSI [ A..E for F1..F5),
// rxvt (CSI 7~ and 8~ for Home and End, '$' '^' '@' in place of '~' with Shift, Ctrl, both,
// lower-case finals for modified cursor keys), and vt100 (SS3 cursor keys and PF1..PF4, the
// keypad in application mode).
#include "console/key_decoder.h"

#include "console/cp437.h"
#include "console/terminal.h"

namespace console {
namespace {

constexpr unsigned char esc = 0x1B;
constexpr int meaningless = extended_key(0);

// PC scan codes of the letters, for Alt with a letter.
constexpr unsigned char letter_scan[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, // a..m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, // n..z
};

bool is_letter(unsigned char b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }

int alt_letter(unsigned char b) { return extended_key(letter_scan[(b | 0x20) - 'a']); }

// The key of a cursor-movement final byte (CSI or SS3), or -1.
int cursor_key(unsigned char final_byte)
{
    switch (final_byte) {
    case 'A':
    case 'a': return extended_key(scan::up);
    case 'B':
    case 'b': return extended_key(scan::down);
    case 'C':
    case 'c': return extended_key(scan::right);
    case 'D':
    case 'd': return extended_key(scan::left);
    case 'H': return extended_key(scan::home);
    case 'F': return extended_key(scan::end);
    default: return -1;
    }
}

// The key of the number in a CSI number ~ sequence (vt220 numbering), or -1.
int numbered_key(int number)
{
    switch (number) {
    case 1:
    case 7: return extended_key(scan::home);
    case 2: return extended_key(scan::ins);
    case 3: return extended_key(scan::del);
    case 4:
    case 8: return extended_key(scan::end);
    case 5: return extended_key(scan::pgup);
    case 6: return extended_key(scan::pgdn);
    default: break;
    }
    if (number >= 11 && number <= 15)
        return extended_key(scan::f1 + number - 11);
    if (number >= 17 && number <= 21)
        return extended_key(scan::f1 + 5 + number - 17);
    return -1;
}

// The key of an SS3 final byte in the numeric keypad's application mode, or -1.
int keypad_key(unsigned char final_byte)
{
    if (final_byte >= 'p' && final_byte <= 'y')
        return '0' + (final_byte - 'p');
    switch (final_byte) {
    case 'M': return key::enter;
    case 'X': return '=';
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    default: return -1;
    }
}

} // namespace

key_decoder::key_decoder(bool utf8_input, const key_table& terminal_keys)
    : utf8_(utf8_input), terminal_keys_(terminal_keys)
{
}

void key_decoder::feed(const unsigned char* bytes, int count, long long now_ms)
{
    for (int i = 0; i < count; ++i)
        feed(bytes[i], now_ms);
}

void key_decoder::feed(unsigned char byte, long long now_ms)
{
    take(byte);
    bool waiting = held_length_ > 0 || (state_ != state::ground && state_ != state::utf8);
    deadline_ = waiting ? now_ms + escape_delay_ms : -1;
}

// A byte goes first to the terminal's key strings: from an ESC on, the bytes are held as long as
// they begin one of the strings; once they equal one, they are its key, and once they begin
// none, they go to the built-in forms as if they had never been held.
void key_decoder::take(unsigned char byte)
{
    if (held_length_ > 0) {
        held_[held_length_++] = byte;
        int key = -1;
        switch (terminal_keys_.match(held_, held_length_, key)) {
        case key_table::found::key:
            held_length_ = 0;
            push(key);
            return;
        case key_table::found::beginning: return;
        case key_table::found::nothing: release_held(true); return;
        }
    }
    built_in(byte);
    hold_new_escape(byte);
}

// The built-in forms, byte by byte; a state that leaves the byte to the next state gets it again.
void key_decoder::built_in(unsigned char byte)
{
    while (!consume(byte)) {
    }
}

// An ESC that begins a new sequence is held for the terminal's key strings.
void key_decoder::hold_new_escape(unsigned char byte)
{
    if (byte == esc && state_ == state::escape && terminal_keys_.size() > 0) {
        state_ = state::ground;
        held_[0] = esc;
        held_length_ = 1;
    }
}

// The held bytes are no key string: the built-in forms read them. Their last byte may be an ESC
// that begins a new sequence, held again unless the escape delay has run out.
void key_decoder::release_held(bool hold_again)
{
    int length = held_length_;
    held_length_ = 0;
    for (int i = 0; i < length; ++i)
        built_in(held_[i]);
    if (hold_again && length > 1)
        hold_new_escape(held_[length - 1]);
}

void key_decoder::advance(long long now_ms)
{
    if (deadline_ < 0 || now_ms < deadline_)
        return;
    deadline_ = -1;
    if (held_length_ > 0)
        release_held(false);
    if (state_ == state::ground || state_ == state::utf8)
        return;
    if (state_ == state::escape) {
        push(key::esc);
    } else if (seq_length_ == 0 && is_letter(introducer_)) {
        // ESC O, ESC P, ESC X alone: Alt with a capital letter, not the start of a sequence.
        push(alt_letter(introducer_));
    } else {
        push(meaningless);
    }
    state_ = state::ground;
}

int key_decoder::pop_key()
{
    int key = queue_[head_];
    head_ = (head_ + 1) % capacity;
    --count_;
    return key;
}

void key_decoder::push(int key)
{
    if (count_ == capacity)
        return;
    queue_[(head_ + count_) % capacity] = key;
    ++count_;
}

bool key_decoder::consume(unsigned char byte)
{
    switch (state_) {
    case state::ground: return in_ground(byte);
    case state::utf8: return in_utf8(byte);
    case state::escape: return in_escape(byte);
    case state::csi: return in_csi(byte);
    case state::linux_fkey: return in_linux_fkey(byte);
    case state::ss3: return in_ss3(byte);
    case state::x10_mouse: return in_x10_mouse(byte);
    case state::text_string: return in_string(byte);
    case state::string_escape: return in_string_escape(byte);
    }
    return true;
}

void key_decoder::begin_escape() { state_ = state::escape; }

bool key_decoder::in_ground(unsigned char byte)
{
    if (byte == esc) {
        begin_escape();
    } else if (byte < 0x20 || byte == 0x7F) {
        control(byte);
    } else if (byte < 0x80) {
        push(byte);
    } else if (!utf8_) {
        character(byte); // Latin-1
    } else if (byte >= 0xC2 && byte <= 0xF4) {
        continuation_left_ = byte < 0xE0 ? 1 : (byte < 0xF0 ? 2 : 3);
        min_code_point_ = byte < 0xE0 ? 0x80 : (byte < 0xF0 ? 0x800 : 0x10000);
        code_point_ = byte & (0x3F >> continuation_left_);
        state_ = state::utf8;
    }
    // Any other byte >= 0x80 cannot start a UTF-8 character: dropped.
    return true;
}

bool key_decoder::in_utf8(unsigned char byte)
{
    state_ = state::ground;
    if ((byte & 0xC0) != 0x80)
        return false; // the character was cut short: drop it, look at this byte afresh
    code_point_ = (code_point_ << 6) | (byte & 0x3F);
    if (--continuation_left_ > 0) {
        state_ = state::utf8;
        return true;
    }
    bool surrogate = code_point_ >= 0xD800 && code_point_ <= 0xDFFF;
    if (code_point_ >= min_code_point_ && code_point_ <= 0x10FFFF && !surrogate)
        character(code_point_);
    return true;
}

// Enter and Backspace have two forms each; NUL is Ctrl-@, which a PC reports as 0 then 3.
void key_decoder::control(unsigned char byte)
{
    switch (byte) {
    case 10:
    case 13: push(key::enter); break;
    case 8:
    case 0x7F: push(key::backspace); break;
    case 0: push(extended_key(3)); break;
    default: push(byte); break;
    }
}

// A character beyond ASCII: its code page 437 code, Alt-K in its eighth-bit form, the start of a
// sequence in its eight-bit (C1) form, or refused.
void key_decoder::character(char32_t code_point)
{
    switch (code_point) {
    case 0xEB:
    case 0xCB: push(extended_key(scan::alt_k)); return; // 'k' or 'K' | 0x80
    case 0x9B: start_sequence(state::csi, 0); return;
    case 0x8F: start_sequence(state::ss3, 0); return;
    case 0x90:
    case 0x98:
    case 0x9D:
    case 0x9E:
    case 0x9F: start_sequence(state::text_string, 0); return;
    default: break;
    }
    if (code_point < 0xA0)
        return; // another C1 control: no character, dropped
    int code = cp437::from_unicode(code_point);
    // A character without a code, or one of the PC graphics of codes 1..31 and 127, which would
    // reach the program as control codes: refused, and the terminal rings for it.
    push(code >= 0x80 ? code : refused);
}

void key_decoder::start_sequence(state next, unsigned char introducer)
{
    state_ = next;
    introducer_ = introducer;
    seq_length_ = 0;
    first_param_ = 0;
    past_first_param_ = false;
    odd_csi_ = false;
}

void key_decoder::finish_sequence(int key)
{
    push(key);
    state_ = state::ground;
}

bool key_decoder::in_escape(unsigned char byte)
{
    switch (byte) {
    case esc: // the first ESC was the Esc key; the second one waits
        push(key::esc);
        begin_escape();
        return true;
    case '[': start_sequence(state::csi, byte); return true;
    case 'O': start_sequence(state::ss3, byte); return true;
    case 'P':
    case ']':
    case 'X':
    case '^':
    case '_': start_sequence(state::text_string, byte); return true;
    default: break;
    }
    if (is_letter(byte)) {
        finish_sequence(alt_letter(byte));
        return true;
    }
    if (byte >= 0x80) {
        // Esc, then a character of its own.
        push(key::esc);
        state_ = state::ground;
        return false;
    }
    finish_sequence(meaningless); // Alt with a digit, a sign or a control key
    return true;
}

bool key_decoder::in_csi(unsigned char byte)
{
    int position = seq_length_++;
    if (position == 0 && byte == '[') {
        state_ = state::linux_fkey;
        return true;
    }
    if (position == 0 && byte == 'M') {
        state_ = state::x10_mouse; // button and position follow as three raw bytes
        seq_length_ = 0;
        return true;
    }
    if (byte >= '0' && byte <= '9') {
        if (!past_first_param_ && first_param_ < 10000)
            first_param_ = first_param_ * 10 + (byte - '0');
        return true;
    }
    if (byte == ';' || byte == ':') {
        past_first_param_ = true; // modifiers and the like: the plain key is what counts
        return true;
    }
    if (byte >= 0x3C && byte <= 0x3F) { // private markers < = > ?
        odd_csi_ = true;
        return true;
    }
    if (byte >= 0x20 && byte <= 0x2F && byte != '$') {
        odd_csi_ = true;
        return true;
    }
    if (byte == '$' || (byte >= 0x40 && byte <= 0x7E)) {
        finish_sequence(csi_key(byte));
        return true;
    }
    if (byte == esc) {
        finish_sequence(meaningless);
        begin_escape();
        return true;
    }
    finish_sequence(meaningless); // a control or non-ASCII byte breaks the sequence; both go
    return true;
}

int key_decoder::csi_key(unsigned char final_byte) const
{
    if (odd_csi_)
        return meaningless;
    int first = first_param_;
    int key = -1;
    switch (final_byte) {
    case '~':
    case '$':
    case '^':
    case '@': key = numbered_key(first); break;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        // F1..F4 with a modifier (CSI 1;5P); other parameters would be a position report.
        if (first <= 1)
            key = extended_key(scan::f1 + (final_byte - 'P'));
        break;
    default: key = cursor_key(final_byte); break;
    }
    return key < 0 ? meaningless : key;
}

bool key_decoder::in_linux_fkey(unsigned char byte)
{
    if (byte == esc) {
        finish_sequence(meaningless);
        begin_escape();
        return true;
    }
    bool fkey = byte >= 'A' && byte <= 'E';
    finish_sequence(fkey ? extended_key(scan::f1 + (byte - 'A')) : meaningless);
    return true;
}

bool key_decoder::in_ss3(unsigned char byte)
{
    ++seq_length_;
    if ((byte >= '0' && byte <= '9') || byte == ';')
        return true; // a modifier, as old xterms send it (SS3 5 A): read as the plain key
    if (byte == esc) {
        finish_sequence(meaningless);
        begin_escape();
        return true;
    }
    int key = -1;
    if (byte >= 'P' && byte <= 'S')
        key = extended_key(scan::f1 + (byte - 'P'));
    if (key < 0)
        key = cursor_key(byte);
    if (key < 0)
        key = keypad_key(byte);
    finish_sequence(key < 0 ? meaningless : key);
    return true;
}

bool key_decoder::in_x10_mouse(unsigned char)
{
    if (++seq_length_ == 3)
        finish_sequence(meaningless);
    return true;
}

bool key_decoder::in_string(unsigned char byte)
{
    ++seq_length_;
    if (byte == esc)
        state_ = state::string_escape;
    else if (byte == 0x07 || byte == 0x18 || byte == 0x1A || (!utf8_ && byte == 0x9C))
        finish_sequence(meaningless); // BEL or ST ends the string, CAN or SUB cancels it
    return true;
}

bool key_decoder::in_string_escape(unsigned char byte)
{
    push(meaningless);
    state_ = state::ground;
    if (byte == '\\')
        return true; // ESC \ is the string terminator
    begin_escape();
    return false; // the ESC began something new
}

} // namespace console
