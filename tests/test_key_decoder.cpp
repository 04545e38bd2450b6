// The key decoder: one table of byte strings as terminals send them and the PC key codes the
// program must see, then the cases where the time between bytes decides.
#include "console/key_decoder.h"

#include "console/terminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace key_decoder_tests {

using console::extended_key;
using console::key_decoder;
using console::key_table;

namespace {

constexpr int up = extended_key(72), down = extended_key(80), left = extended_key(75),
              right = extended_key(77), home = extended_key(71), end = extended_key(79),
              pgup = extended_key(73), pgdn = extended_key(81), ins = extended_key(82),
              del = extended_key(83), alt_k = extended_key(37), unknown = extended_key(0),
              refused = key_decoder::refused;
constexpr int f(int n) { return extended_key(58 + n); }

std::vector<int> drain(key_decoder& decoder)
{
    std::vector<int> keys;
    while (decoder.has_key())
        keys.push_back(decoder.pop_key());
    return keys;
}

// Feeds all bytes at once, then lets every escape delay run out.
std::vector<int> decode(const std::string& bytes, bool utf8 = true, const key_table& table = key_table())
{
    key_decoder decoder(utf8, table);
    decoder.feed(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                 0);
    decoder.advance(1000);
    return drain(decoder);
}

struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> keys;
    bool utf8 = true;
};

const Case cases[] = {
    // Plain keys
    {"printable ASCII", "aZ9 ~", {'a', 'Z', '9', ' ', '~'}},
    {"Enter as CR and as LF", "\r\n", {13, 13}},
    {"Backspace as DEL and as BS", "\x7f\b", {8, 8}},
    {"Tab and other control codes", std::string("\t\x01\x1f\x04", 4), {9, 1, 31, 4}},
    {"NUL is Ctrl-@", std::string("\0", 1), {extended_key(3)}},

    // Cursor keys, Home and End in every form
    {"CSI cursor keys", "\x1b[A\x1b[B\x1b[C\x1b[D", {up, down, right, left}},
    {"SS3 cursor keys", "\x1bOA\x1bOB\x1bOC\x1bOD", {up, down, right, left}},
    {"xterm Home End", "\x1b[H\x1b[F\x1bOH\x1bOF", {home, end, home, end}},
    {"vt220 and tmux Home End", "\x1b[1~\x1b[4~", {home, end}},
    {"rxvt Home End", "\x1b[7~\x1b[8~", {home, end}},
    {"editing keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {ins, del, pgup, pgdn}},

    // Function keys
    {"SS3 F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {f(1), f(2), f(3), f(4)}},
    {"vt220 F1-F5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {f(1), f(2), f(3), f(4), f(5)}},
    {"F6-F10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {f(6), f(7), f(8), f(9), f(10)}},
    {"Linux console F1-F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {f(1), f(2), f(3), f(4), f(5)}},
    {"F11 and F12 mean nothing here", "\x1b[23~\x1b[24~", {unknown, unknown}},

    // Modifiers are read as the plain key
    {"xterm modified keys",
     "\x1b[1;5A\x1b[1;2H\x1b[3;5~\x1b[1;5P\x1b[15;2~\x1b[6;3~",
     {up, home, del, f(1), f(5), pgdn}},
    {"old xterm SS3 modifiers", "\x1bO5A\x1bO2P", {up, f(1)}},
    {"rxvt Shift Ctrl forms", "\x1b[5^\x1b[2$\x1b[7@\x1b[a\x1bOd", {pgup, ins, home, up, left}},
    {"keypad application mode", "\x1bOM\x1bOp\x1bOy\x1bOk\x1bOn", {13, '0', '9', '+', '.'}},

    // Alt
    {"Alt-K both cases", "\x1bk\x1bK", {alt_k, alt_k}},
    {"Alt with other letters",
     "\x1bq\x1bp\x1b"
     "a\x1bl\x1bz\x1bm",
     {extended_key(16), extended_key(25), extended_key(30), extended_key(38), extended_key(44),
      extended_key(50)}},
    {"Alt-K with the eighth bit, UTF-8", "\xc3\xab", {alt_k}},
    {"Alt-K with the eighth bit, raw byte", "\xeb", {alt_k}, false},
    {"Alt with a digit or sign",
     "\x1b"
     "1\x1b-",
     {unknown, unknown}},

    // Esc
    {"lone Esc", "\x1b", {27}},
    {"Esc Esc", "\x1b\x1b", {27, 27}},
    {"Esc before a sequence", "\x1b\x1b[A", {27, up}},
    {"Esc then a character beyond ASCII", "\x1b\xc3\xa9", {27, 130}},

    // Sequences without a key: one meaningless extended key each, nothing leaks
    {"unknown CSI", "\x1b[99~x", {unknown, 'x'}},
    {"X10 mouse", "\x1b[M !!a", {unknown, 'a'}},
    {"X10 mouse with ESC among its bytes", "\x1b[M\x1b\x1b\x1bq", {unknown, 'q'}},
    {"SGR mouse press and release", "\x1b[<0;10;5M\x1b[<0;10;5m", {unknown, unknown}},
    {"focus in and out", "\x1b[I\x1b[O", {unknown, unknown}},
    {"OSC ended by BEL", "\x1b]11;rgb:0000/0000/0000\x07z", {unknown, 'z'}},
    {"OSC ended by ST", "\x1b]0;title\x1b\\z", {unknown, 'z'}},
    {"DCS", "\x1bP1$r0m\x1b\\", {unknown}},
    {"Shift-Tab, keypad 5, paste marks",
     "\x1b[Z\x1b[E\x1b[200~\x1b[201~",
     {unknown, unknown, unknown, unknown}},
    {"cursor position report", "\x1b[12;40R", {unknown}},
    {"Linux console form without a key", "\x1b[[Fb", {unknown, 'b'}},
    {"sequence broken by ESC", "\x1b[1;\x1b[B", {unknown, down}},
    {"sequence broken by a control byte", "\x1b[1\r", {unknown}},

    // Characters beyond ASCII
    {"UTF-8 letters with a code", "\xc3\xa9\xc3\xbc\xc3\x87", {130, 129, 128}},
    {"UTF-8 shade and Greek", "\xe2\x96\x91\xce\xb1", {176, 224}},
    {"UTF-8 without a code is refused, each character once",
     "\xe2\x82\xac\xf0\x9f\x98\x80",
     {refused, refused}},
    {"PC graphics of control codes are refused",
     "\xe2\x98\xba\xe2\x86\x91\xe2\x8c\x82",
     {refused, refused, refused}},
    {"UTF-8 C1 control",
     "\xc2\x85"
     "d",
     {'d'}},
    {"invalid UTF-8 bytes",
     "\xff\x80\xc0\xaf\xed\xa0\x80"
     "a",
     {'a'}},
    {"UTF-8 character cut short",
     "\xc3"
     "a\xe2\x96"
     "b",
     {'a', 'b'}},
    {"Latin-1 letters", "\xe9\xfc\xa0", {130, 129, 255}, false},
    {"Latin-1 C1 control without a code",
     "\x80\x85"
     "c",
     {'c'},
     false},
    {"Latin-1 character without a code", "\xa9", {refused}, false},
    {"eight-bit CSI",
     "\x9b"
     "A",
     {up},
     false},
};

} // namespace

TEST(KeyDecoder, BytesToKeys)
{
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.bytes, c.utf8), c.keys) << c.what;
}

TEST(KeyDecoder, AltLettersFollowThePcKeyboardRows)
{
    const struct {
        const char* letters;
        int first_scan;
    } rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
    for (auto row : rows)
        for (int i = 0; row.letters[i]; ++i)
            EXPECT_EQ(decode(std::string("\x1b") + row.letters[i]),
                      std::vector<int>{extended_key(row.first_scan + i)})
                << row.letters[i];
}

namespace {

// A made-up terminal whose key strings differ from every built-in form, or contradict one.
key_table made_up_keys()
{
    key_table table;
    const struct {
        const char* bytes;
        int key;
    } strings[] = {
        {"\x1b"
         "A",
         up},                // vt52: ESC A, built in it would be Alt-A
        {"\x1bh", home},     // ESC h, built in Alt-H
        {"\x1b[5~", home},   // built in PgUp: the terminal's table comes first
        {"\x1b[99~", f(10)}, // built in no key
        {"\x1bOA", down},    // built in Up
        {"\x1b[[[Z", del},   // longer than any built-in form of its start
    };
    for (auto s : strings)
        EXPECT_TRUE(table.add(s.bytes, s.key)) << s.bytes + 1;
    return table;
}

std::vector<int> decode_with(const key_table& table, const std::string& bytes)
{
    key_decoder decoder(true, table);
    for (unsigned char b : bytes)
        decoder.feed(b, 0); // byte by byte: a read may end anywhere inside a sequence
    decoder.advance(1000);
    return drain(decoder);
}

} // namespace

// The key strings of real terminals agree with the built-in forms: with them in front, every
// case of the table decodes as before.
TEST(KeyDecoder, RealTerminalsKeyStringsChangeNothingTheBuiltInFormsKnow)
{
    const struct {
        const char* name;
        const char* strings[20];
    } terminals[] = {
        // khome kend kpp knp kcuu1 kcud1 kcub1 kcuf1 kich1 kdch1 kf1..kf10, as terminfo has them
        {"xterm-256color",
         {"\x1bOH",   "\x1bOF",   "\x1b[5~",  "\x1b[6~",  "\x1bOA",   "\x1bOB",  "\x1bOD",
          "\x1bOC",   "\x1b[2~",  "\x1b[3~",  "\x1bOP",   "\x1bOQ",   "\x1bOR",  "\x1bOS",
          "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"}},
        {"linux", {"\x1b[1~", "\x1b[4~",  "\x1b[5~",  "\x1b[6~",  "\x1b[A",   "\x1b[B",  "\x1b[D",
                   "\x1b[C",  "\x1b[2~",  "\x1b[3~",  "\x1b[[A",  "\x1b[[B",  "\x1b[[C", "\x1b[[D",
                   "\x1b[[E", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"}},
        {"rxvt", {"\x1b[7~",  "\x1b[8~",  "\x1b[5~",  "\x1b[6~",  "\x1b[A",   "\x1b[B",   "\x1b[D",
                  "\x1b[C",   "\x1b[2~",  "\x1b[3~",  "\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~",
                  "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"}},
    };
    const int keys[20] = {home, end,  pgup, pgdn, up,   down, left, right, ins,  del,
                          f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8),  f(9), f(10)};
    for (const auto& terminal : terminals) {
        key_table table;
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(table.add(terminal.strings[i], keys[i])) << terminal.name << " " << i;
        for (const Case& c : cases)
            EXPECT_EQ(decode(c.bytes, c.utf8, table), c.keys) << terminal.name << ": " << c.what;
    }
}

TEST(KeyDecoder, TheTerminalsKeyStringsComeBeforeTheBuiltInForms)
{
    const key_table table = made_up_keys();
    const Case with_table[] = {
        {"vt52 cursor key and Home",
         "\x1b"
         "A\x1bh",
         {up, home}},
        {"the table's meaning wins", "\x1b[5~\x1bOA", {home, down}},
        {"a string without a built-in form", "\x1b[99~", {f(10)}},
        {"a string longer than the built-in forms", "\x1b[[[Zx", {del, 'x'}},
        {"built-in forms not in the table", "\x1b[6~\x1b[B\x1bk\x1b[11~", {pgdn, down, alt_k, f(1)}},
        {"longer sequences that start like a string", "\x1b[99;5~\x1bO5A", {unknown, up}},
        {"unknown sequences are still swallowed whole",
         "\x1b[98~\x1b[<0;1;1Mz",
         {unknown, unknown, 'z'}},
        {"a sequence longer than any string", "\x1b[1;5;5;5;5;5;5;5;5;5A", {up}},
        {"Esc, then a string",
         "\x1b\x1b"
         "A",
         {27, up}},
    };
    for (const Case& c : with_table)
        EXPECT_EQ(decode_with(table, c.bytes), c.keys) << c.what;
}

// Bytes held for the key strings wait for the escape delay as the built-in forms do.
TEST(KeyDecoder, HeldBytesAreDecidedByTheEscapeDelay)
{
    key_decoder decoder(true, made_up_keys());
    auto feed = [&](const char* bytes, long long now) {
        for (const char* p = bytes; *p; ++p)
            decoder.feed(static_cast<unsigned char>(*p), now);
    };
    feed("\x1b", 0);
    EXPECT_EQ(decoder.deadline(), 25);
    decoder.advance(24);
    EXPECT_FALSE(decoder.has_key());
    decoder.advance(25);
    EXPECT_EQ(drain(decoder), std::vector<int>{27});
    feed("\x1bO", 100); // the beginning of ESC O A: held, then Alt-O as without the table
    decoder.advance(125);
    feed("\x1bk", 200);
    feed("\x1b[9", 300); // the beginning of ESC [ 99 ~, cut short
    decoder.advance(325);
    EXPECT_EQ(drain(decoder), (std::vector<int>{extended_key(24), alt_k, unknown}));
    EXPECT_EQ(decoder.deadline(), -1);
}

TEST(KeyDecoder, OnlyEscapeSequencesAreTakenAsKeyStrings)
{
    key_table table;
    EXPECT_FALSE(table.add("\x7f", del)); // would make Backspace the Delete key
    EXPECT_FALSE(table.add("\x08", left));
    EXPECT_FALSE(table.add("\x1b[", home)); // the start of every CSI sequence
    EXPECT_FALSE(table.add("\x1bO", home));
    EXPECT_FALSE(table.add("\x1b[1", home));               // no final byte: a prefix of longer forms
    EXPECT_FALSE(table.add("\x1b[11111111111111~", f(1))); // longer than max_length
    EXPECT_TRUE(table.add("\x1b[2$", ins));                // rxvt's Shift form ends in '$'
    EXPECT_FALSE(table.add("\x1b[2$", del));               // the first string for a sequence wins
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(decode_with(table, "\x7f\b\x1b[2$"), (std::vector<int>{8, 8, ins}));
}

// The escape delay decides between Esc and Alt, and ends sequences that stop half way.
class KeyDecoderTiming : public ::testing::Test {
protected:
    key_decoder decoder{true};
    void feed(const std::string& bytes, long long now)
    {
        decoder.feed(reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<int>(bytes.size()), now);
    }
};

TEST_F(KeyDecoderTiming, LoneEscWaitsExactlyTheEscapeDelay)
{
    EXPECT_EQ(decoder.deadline(), -1);
    feed("\x1b", 100);
    EXPECT_EQ(decoder.deadline(), 125);
    decoder.advance(124);
    EXPECT_FALSE(decoder.has_key());
    decoder.advance(125);
    EXPECT_EQ(drain(decoder), std::vector<int>{27});
    EXPECT_EQ(decoder.deadline(), -1);
}

TEST_F(KeyDecoderTiming, LetterWithinTheDelayIsAlt)
{
    feed("\x1b", 0);
    feed("k", 24);
    EXPECT_EQ(drain(decoder), std::vector<int>{alt_k});
    EXPECT_EQ(decoder.deadline(), -1);
}

TEST_F(KeyDecoderTiming, LetterAfterTheDelayIsEscThenTheLetter)
{
    feed("\x1b", 0);
    decoder.advance(25); // nothing came within the delay
    feed("k", 30);
    EXPECT_EQ(drain(decoder), (std::vector<int>{27, 'k'}));
}

// Bytes fed late still belong to the sequence: only advance decides, and the read loop calls it
// only when no byte is waiting.
TEST_F(KeyDecoderTiming, FeedingLateNeverDecidesByTheClock)
{
    feed("\x1b", 0);
    feed("[6~", 500);
    feed("\x1b", 600);
    feed("k", 700);
    EXPECT_EQ(drain(decoder), (std::vector<int>{pgdn, alt_k}));
}

TEST_F(KeyDecoderTiming, SecondEscGivesTheFirstAtOnce)
{
    feed("\x1b", 0);
    feed("\x1b", 5);
    EXPECT_EQ(drain(decoder), std::vector<int>{27});
    EXPECT_EQ(decoder.deadline(), 30);
    decoder.advance(30);
    EXPECT_EQ(drain(decoder), std::vector<int>{27});
}

TEST_F(KeyDecoderTiming, SequenceCutShortIsDroppedAndWhatFollowsIsTyped)
{
    feed("\x1b[1;", 0);
    decoder.advance(25);
    EXPECT_EQ(drain(decoder), std::vector<int>{unknown});
    feed("5A", 40);
    EXPECT_EQ(drain(decoder), (std::vector<int>{'5', 'A'}));
}

TEST_F(KeyDecoderTiming, StringCutShortIsDropped)
{
    feed("\x1b]11;rgb:00", 0);
    decoder.advance(25);
    feed("x", 50);
    EXPECT_EQ(drain(decoder), (std::vector<int>{unknown, 'x'}));
}

TEST_F(KeyDecoderTiming, EachByteOfASlowSequenceRenewsTheDelay)
{
    const std::string bytes = "\x1b[1;5";
    long long now = 0;
    for (char byte : bytes) {
        feed(std::string(1, byte), now);
        now += 20;
        decoder.advance(now);
        EXPECT_FALSE(decoder.has_key()) << "at " << now << " ms";
    }
    feed("A", now);
    EXPECT_EQ(drain(decoder), std::vector<int>{up});
}

TEST_F(KeyDecoderTiming, IntroducerAloneIsAltWithACapital)
{
    feed("\x1bO", 0);
    decoder.advance(25);
    feed("\x1bP", 30);
    decoder.advance(55);
    feed("\x1b[", 60);
    decoder.advance(85);
    EXPECT_EQ(drain(decoder), (std::vector<int>{extended_key(24), extended_key(25), unknown}));
}

TEST_F(KeyDecoderTiming, NothingWaitsOnTheClockInsideAUtf8Character)
{
    feed("\xe2\x96", 0);
    EXPECT_EQ(decoder.deadline(), -1);
    feed("\x91", 500);
    EXPECT_EQ(drain(decoder), std::vector<int>{176});
}

TEST(KeyDecoderQueue, KeysComeOutInOrderAcrossTheRingsEnd)
{
    key_decoder decoder(true);
    std::vector<int> expected, got;
    int next = 0;
    auto feed_some = [&](int n) {
        for (int i = 0; i < n; ++i, ++next) {
            int key = 'a' + next % 26;
            decoder.feed(static_cast<unsigned char>(key), 0);
            expected.push_back(key);
        }
    };
    feed_some(key_decoder::capacity - 10);
    for (int i = 0; i < 200; ++i)
        got.push_back(decoder.pop_key());
    feed_some(200);
    EXPECT_EQ(decoder.room(), 10);
    while (decoder.has_key())
        got.push_back(decoder.pop_key());
    EXPECT_EQ(got, expected);
}

} // namespace key_decoder_tests
