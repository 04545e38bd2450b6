// The screen-to-file export: the bytes of the file against the page, the name as typed and in
// the locale's encoding, the cancelled save, the open and device errors with their bell and
// pause, every kind of target (a file replaced whole or not at all, links, devices, FIFOs), and
// the file closed on every path. Every test runs in a fresh temporary directory of its own, which is the working
// directory while it runs, so the names typed are short relative paths.
#include "app/station.h"
#include "conlib/conlib.h"
#include "support/program_text.h"
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

namespace scrndisk_tests {

namespace {

const std::string save_prompt = "SAVE TO <DR:FILENAME.EXT>: ";
std::string blanks(size_t n) { return std::string(n, ' '); }

std::string file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Line n (1-based) of a dump without its line end.
std::string dump_line(const std::string& dump, int n) { return dump.substr((n - 1) * 82, 80); }

// Every line of a dump ends in carriage return and line feed, and nowhere else.
void expect_line_ends(const std::string& dump)
{
    ASSERT_EQ(dump.size(), 1968u);
    for (size_t i = 0; i < dump.size(); ++i) {
        bool line_end = i % 82 >= 80;
        char want = i % 82 == 80 ? '\r' : '\n';
        if (line_end)
            ASSERT_EQ(dump[i], want) << "byte " << i;
        else
            ASSERT_TRUE(dump[i] != '\r' && dump[i] != '\n') << "byte " << i;
    }
}

std::set<std::string> entries_of(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

int open_descriptors() { return static_cast<int>(entries_of("/proc/self/fd").size()); }

// A temporary working directory for one test; the old one comes back at the end.
class ScratchDir {
public:
    ScratchDir() : old_(std::filesystem::current_path())
    {
        std::string templ = (std::filesystem::temp_directory_path() / "varnok-save-XXXXXX").string();
        if (!mkdtemp(templ.data()))
            std::abort();
        path_ = templ;
        std::filesystem::current_path(path_);
    }
    ~ScratchDir()
    {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(path_);
    }
    std::set<std::string> entries() const { return entries_of(path_); }

private:
    std::filesystem::path old_;
    std::string path_;
};

class SaveTest : public ::testing::Test {
protected:
    ScratchDir dir;
    ProgramScenario scenario;
    int descriptors_before = open_descriptors();

    void TearDown() override { EXPECT_EQ(open_descriptors(), descriptors_before) << "a file left open"; }

    // Runs the export on the command line with the name typed as given, ended by Enter.
    void save_as(const std::string& name)
    {
        scenario.term.type(name);
        scenario.term.keys({13});
        console::gotoxy(1, 25);
        conlib::save_scrn_to_disk();
    }

    // Writes a page of known cells in mixed attributes: every printable code, code page 437
    // glyphs, a NUL and code 255, none of them a line end.
    static char cell_code(int col, int row)
    {
        if (row == 24 && col <= 4)
            return "\xb1\xdb\x00\xff"[col - 1];
        return static_cast<char>(32 + (col * 7 + row * 13) % 95);
    }
    static void fill_page()
    {
        for (int row = 1; row <= 25; ++row)
            for (int col = 1; col <= 80; ++col)
                console::page()[row - 1][col - 1] =
                    scrn_char{cell_code(col, row),
                              static_cast<unsigned char>((col + row) % 3 ? 7 : 112)};
    }
};

TEST_F(SaveTest, WritesTheCharactersOfRowsOneToTwentyFourAsThePageHoldsThem)
{
    fill_page();
    save_as("page.txt");
    std::string dump = file_bytes("page.txt");
    expect_line_ends(dump);
    for (int row = 1; row <= 24; ++row)
        for (int col = 1; col <= 80; ++col)
            ASSERT_EQ(dump[(row - 1) * 82 + col - 1], cell_code(col, row))
                << "col " << col << " row " << row;
    EXPECT_EQ(console::wherex(), 80);
    EXPECT_EQ(console::wherey(), 24);
    EXPECT_EQ(row_text(25), blanks(80)); // the prompt is gone, nothing shown on success
    EXPECT_EQ(scenario.term.bells, 0);
    EXPECT_TRUE(scenario.term.pauses.empty());
}

TEST_F(SaveTest, PromptStandsOnTheCommandLineAndTheFieldTakesTwentyFourCharacters)
{
    fill_page();
    scenario.term.record_bells = true;
    const std::string name = "abcdefghijklmnopqrstuvwx"; // 24
    save_as(name + "y");
    ASSERT_EQ(scenario.term.bells, 1); // the 25th key
    EXPECT_EQ(scenario.term.rows_at_bell[0], padded(save_prompt + name));
    EXPECT_EQ(save_prompt.size(), 27u);
    EXPECT_EQ(entries_of("."), std::set<std::string>{name});
    expect_line_ends(file_bytes(name));
}

TEST_F(SaveTest, ReplacesAnExistingFile)
{
    {
        std::ofstream old("old.txt", std::ios::binary);
        old << std::string(5000, 'x');
    }
    fill_page();
    save_as("old.txt");
    std::string dump = file_bytes("old.txt");
    expect_line_ends(dump);
    EXPECT_EQ(dump_line(dump, 1)[0], cell_code(1, 1));
}

// The typed text is the path, exactly: only the padding goes, nothing is expanded or run.
TEST_F(SaveTest, NameIsUsedLiterallyAsARelativePath)
{
    mkdir("sub", 0755);
    for (std::string name :
         {"a b.txt", "$HOME", "*.txt", "x;touch y", "`z`", "sub/inner.txt", "./sub/../dot"})
        save_as(name);
    EXPECT_EQ(scenario.term.bells, 0);
    EXPECT_EQ(entries_of("."),
              (std::set<std::string>{"a b.txt", "$HOME", "*.txt", "x;touch y", "`z`", "sub", "dot"}));
    EXPECT_EQ(entries_of("sub"), std::set<std::string>{"inner.txt"});
}

struct CancelCase {
    const char* name;
    const char* keys;
    const char* left_on_row; // what stays behind the prompt
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class SaveCancel : public SaveTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(SaveCancel, SavesNothingAndShowsNothing)
{
    scenario.term.type(GetParam().keys);
    console::gotoxy(1, 25);
    conlib::save_scrn_to_disk();
    EXPECT_TRUE(dir.entries().empty());
    EXPECT_EQ(row_text(25), padded(save_prompt + GetParam().left_on_row));
    EXPECT_EQ(scenario.term.bells, 0);
    EXPECT_TRUE(scenario.term.pauses.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, SaveCancel,
                         ::testing::Values(CancelCase{"enter", "\r", ""}, CancelCase{"esc", "\x1b", ""},
                                           CancelCase{"esc_after_a_name", "a.t\x1b", "a.t"},
                                           CancelCase{"leading_blank", " a\r", " a"},
                                           CancelCase{"erased_name", "a\b\r", ""}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct OpenFailure {
    const char* name;
    const char* typed;
};

void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.typed; }

class SaveCannotOpen : public SaveTest, public ::testing::WithParamInterface<OpenFailure> {};

// The message holds the whole field, so its end stands in columns 44 to 46 whatever the name.
TEST_P(SaveCannotOpen, ShowsThePaddedNameRingsAndHoldsTheMessage)
{
    mkdir("sub", 0755);
    std::string typed = GetParam().typed;
    scenario.term.record_bells = true;
    save_as(typed);
    std::string message = "!! CANNOT SAVE TO: " + typed + blanks(24 - typed.size()) + " !!";
    ASSERT_EQ(message.size(), 46u);
    EXPECT_EQ(row_text(25), padded(message));
    EXPECT_EQ(row_text(25).substr(43, 3), " !!");
    ASSERT_EQ(scenario.term.bells, 1);
    EXPECT_EQ(scenario.term.rows_at_bell[0], padded(message));
    ASSERT_EQ(scenario.term.pauses.size(), 1u);
    EXPECT_EQ(scenario.term.pauses[0].ms, 2000);
    EXPECT_EQ(scenario.term.pauses[0].command_line, padded(message));
    EXPECT_EQ(dir.entries(), std::set<std::string>{"sub"});
    EXPECT_TRUE(entries_of("sub").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveCannotOpen,
    ::testing::Values(OpenFailure{"missing_directory", "nodir/x.txt"},
                      OpenFailure{"drive_letter", "A:/SCREEN.TXT"},
                      OpenFailure{"home_not_expanded", "~/x"}, OpenFailure{"directory_name", "sub"},
                      OpenFailure{"directory_with_slash", "sub/"},
                      OpenFailure{"full_width_missing_dir", "abcdefghijkl/nopqrstuvwx"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SaveTest, DeviceFullGivesTheDeviceErrorRingsAndHoldsIt)
{
    fill_page();
    scenario.term.record_bells = true;
    save_as("/dev/full");
    const std::string message = padded("!! FILE/DEVICE ERROR !! ");
    EXPECT_EQ(row_text(25), message);
    ASSERT_EQ(scenario.term.bells, 1);
    EXPECT_EQ(scenario.term.rows_at_bell[0], message);
    ASSERT_EQ(scenario.term.pauses.size(), 1u);
    EXPECT_EQ(scenario.term.pauses[0].ms, 2000);
    EXPECT_EQ(scenario.term.pauses[0].command_line, message);
}

// Save targets of every kind, each made in the scratch directory before the save. A regular
// file is replaced whole or not at all: after a failure the old file holds its old text, and in
// no case is a temporary file left beside it.
enum class Shown { nothing, cannot_save, device_error };
enum class During { plain, file_size_limit, unprivileged, fifo_reader, fifo_reader_leaves };

const std::string old_text = [] {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "the old file\n";
    return text;
}();

void write_old(const char* path, mode_t mode)
{
    std::ofstream(path, std::ios::binary) << old_text;
    chmod(path, mode);
}

struct SaveTarget {
    const char* name;
    const char* typed;
    void (*prepare)();
    During during;
    Shown shown;
    const char* file; // the regular file that holds the screen, or its old text after a failure
    mode_t mode;      // that file's permission bits afterwards (0: not checked)
    std::set<std::string> tree; // everything in the scratch directory afterwards
};

void PrintTo(const SaveTarget& t, std::ostream* os) { *os << t.name; }

std::set<std::string> tree_of(const std::string& dir)
{
    std::set<std::string> paths;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        paths.insert(e.path().lexically_relative(dir).generic_string());
    return paths;
}

class SaveToTarget : public SaveTest, public ::testing::WithParamInterface<SaveTarget> {
protected:
    // A new file's bits come from the umask, as for any file the user creates.
    mode_t old_umask = umask(002);
    void TearDown() override
    {
        umask(old_umask);
        SaveTest::TearDown();
    }

    // Saves with the limit, the user or the reader the case asks for in place.
    void save_during(const SaveTarget& t)
    {
        switch (t.during) {
        case During::plain: save_as(t.typed); break;
        case During::file_size_limit: {
            rlimit old_limit{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
            rlimit small = old_limit;
            small.rlim_cur = 1000; // the write fails in line 13
            // SIGXFSZ keeps its default action: the save holds it off itself, or the test ends.
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            save_as(t.typed);
            setrlimit(RLIMIT_FSIZE, &old_limit);
            break;
        }
        case During::unprivileged: {
            // Root may write anywhere: the save then runs as nobody, for whom the modes count.
            bool as_root = geteuid() == 0;
            if (as_root && (chmod(".", 0755) != 0 || seteuid(65534) != 0))
                GTEST_SKIP() << "running as root and cannot act as an unprivileged user";
            save_as(t.typed);
            if (as_root) {
                ASSERT_EQ(seteuid(0), 0);
            }
            break;
        }
        case During::fifo_reader: {
            int reader = open(t.typed, O_RDONLY | O_NONBLOCK);
            ASSERT_GE(reader, 0);
            save_as(t.typed);
            char got[4096];
            ssize_t n = read(reader, got, sizeof got);
            close(reader);
            ASSERT_GT(n, 0);
            expect_line_ends(std::string(got, static_cast<size_t>(n)));
            break;
        }
        case During::fifo_reader_leaves: {
            // The pipe is full, so the save's write waits; then its reader goes away. The write
            // fails with a broken pipe, which must not end the program.
            int reader = open(t.typed, O_RDONLY | O_NONBLOCK);
            ASSERT_GE(reader, 0);
            int filler = open(t.typed, O_WRONLY | O_NONBLOCK);
            ASSERT_GE(filler, 0);
            static const char block[4096] = {};
            while (write(filler, block, sizeof block) > 0) {
            }
            std::thread leaving([reader] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                close(reader);
            });
            save_as(t.typed);
            leaving.join();
            close(filler);
            sigset_t pending;
            sigpending(&pending);
            EXPECT_FALSE(sigismember(&pending, SIGPIPE)) << "the broken pipe's signal is left pending";
            break;
        }
        }
    }
};

TEST_P(SaveToTarget, ReplacesTheFileWholeOrLeavesItAsItWas)
{
    const SaveTarget& t = GetParam();
    fill_page();
    t.prepare();
    alarm(10); // a save that waits in its open ends the test here
    auto started = std::chrono::steady_clock::now();
    save_during(t);
    auto took = std::chrono::steady_clock::now() - started;
    alarm(0);
    if (IsSkipped())
        return;
    for (const char* made : {"ro", "rw"})
        chmod(made, 0755); // lets the scratch directory go

    EXPECT_LT(took, std::chrono::seconds(1));
    std::string typed = t.typed;
    std::string message = t.shown == Shown::cannot_save
                              ? "!! CANNOT SAVE TO: " + typed + blanks(24 - typed.size()) + " !!"
                          : t.shown == Shown::device_error ? "!! FILE/DEVICE ERROR !! "
                                                           : "";
    EXPECT_EQ(row_text(25), padded(message));
    EXPECT_EQ(scenario.term.bells, t.shown == Shown::nothing ? 0 : 1);
    if (t.file) {
        std::string held = file_bytes(t.file);
        if (t.shown == Shown::nothing) {
            expect_line_ends(held);
            EXPECT_EQ(dump_line(held, 24).substr(0, 4), std::string("\xb1\xdb\x00\xff", 4));
        } else {
            EXPECT_EQ(held, old_text);
        }
        struct stat st {};
        ASSERT_EQ(stat(t.file, &st), 0);
        if (t.mode) {
            EXPECT_EQ(st.st_mode & 07777, t.mode);
        }
    }
    EXPECT_EQ(tree_of("."), t.tree);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Targets, SaveToTarget,
    ::testing::Values(
        SaveTarget{"new_file", "new.txt", [] {}, During::plain, Shown::nothing, "new.txt", 0664, {"new.txt"}},
        SaveTarget{"existing_file_keeps_its_mode", "old.txt", [] { write_old("old.txt", 0640); }, During::plain,
                   Shown::nothing, "old.txt", 0640, {"old.txt"}},
        SaveTarget{"symbolic_link_to_a_file", "links/to_old",
                   [] {
                       mkdir("links", 0755);
                       mkdir("real", 0755);
                       write_old("real/old.txt", 0604);
                       EXPECT_EQ(symlink("../real/old.txt", "links/to_old"), 0);
                   },
                   During::plain, Shown::nothing, "real/old.txt", 0604, {"links", "links/to_old", "real", "real/old.txt"}},
        SaveTarget{"symbolic_link_to_no_file_yet", "link", [] { EXPECT_EQ(symlink("made.txt", "link"), 0); }, During::plain,
                   Shown::nothing, "made.txt", 0664, {"link", "made.txt"}},
        SaveTarget{"file_in_a_read_only_directory", "ro/old.txt",
                   [] {
                       mkdir("ro", 0755);
                       write_old("ro/old.txt", 0666);
                       chmod("ro", 0555);
                   },
                   During::unprivileged, Shown::cannot_save, "ro/old.txt", 0666, {"ro", "ro/old.txt"}},
        SaveTarget{"read_only_file_in_a_writable_directory", "rw/old.txt",
                   [] {
                       mkdir("rw", 0777);
                       chmod("rw", 0777);
                       write_old("rw/old.txt", 0444);
                   },
                   During::unprivileged, Shown::cannot_save, "rw/old.txt", 0444, {"rw", "rw/old.txt"}},
        SaveTarget{"file_size_limit_over_an_old_file", "old.txt", [] { write_old("old.txt", 0644); },
                   During::file_size_limit, Shown::device_error, "old.txt", 0644, {"old.txt"}},
        SaveTarget{"file_size_limit_on_a_new_file", "big.txt", [] {}, During::file_size_limit, Shown::device_error,
                   nullptr, 0, {}},
        SaveTarget{"full_device", "/dev/full", [] {}, During::plain, Shown::device_error, nullptr, 0, {}},
        SaveTarget{"fifo_without_a_reader", "fifo", [] { mkfifo("fifo", 0644); }, During::plain, Shown::cannot_save,
                   nullptr, 0, {"fifo"}},
        SaveTarget{"fifo_with_a_reader", "fifo", [] { mkfifo("fifo", 0644); }, During::fifo_reader, Shown::nothing,
                   nullptr, 0, {"fifo"}},
        SaveTarget{"fifo_whose_reader_goes_away", "fifo", [] { mkfifo("fifo", 0644); }, During::fifo_reader_leaves,
                   Shown::device_error, nullptr, 0, {"fifo"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

// The locale of character handling for one test; the one before comes back at the end.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) : old_(std::setlocale(LC_CTYPE, nullptr))
    {
        ok_ = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~LocaleScope() { std::setlocale(LC_CTYPE, old_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string old_;
    bool ok_;
};

// The field holds code page 437 codes, as typed on a PC keyboard and as the screen shows them;
// the file is named by the same characters in the locale's encoding.
TEST_F(SaveTest, NameBeyondAsciiIsSavedUnderTheCharactersShownInAUtf8Locale)
{
    LocaleScope locale("C.UTF-8");
    if (!locale.ok())
        GTEST_SKIP() << "the C.UTF-8 locale is not installed";
    fill_page();
    const std::string shades(24, '\xb1');
    save_as("caf\x82.txt");      // e acute
    save_as("\x8e\xe0\x9b\xf8"); // A diaeresis, alpha, cent, degree
    save_as(shades);             // a full field of three-byte characters
    EXPECT_EQ(scenario.term.bells, 0);
    std::string shade_name;
    for (int i = 0; i < 24; ++i)
        shade_name += "\u2592";
    EXPECT_EQ(entries_of("."),
              (std::set<std::string>{"caf\u00e9.txt", "\u00c4\u03b1\u00a2\u00b0", shade_name}));
    expect_line_ends(file_bytes("caf\u00e9.txt"));

    // The message shows the field as typed, the letter included.
    save_as("nod\x82r/x");
    EXPECT_EQ(row_text(25), padded("!! CANNOT SAVE TO: nod\x82r/x" + blanks(17) + " !!"));
}

// Where the locale cannot encode a character, the field refuses it with the bell, so the file
// gets the name the screen shows and never another.
TEST_F(SaveTest, CharacterTheLocaleCannotEncodeIsRefusedWithTheBell)
{
    LocaleScope locale("C");
    fill_page();
    scenario.term.record_bells = true;
    save_as("caf\x82.txt");
    ASSERT_EQ(scenario.term.bells, 1);
    EXPECT_EQ(scenario.term.rows_at_bell[0], padded(save_prompt + "caf"));
    EXPECT_TRUE(scenario.term.pauses.empty());
    EXPECT_EQ(entries_of("."), std::set<std::string>{"caf.txt"});
    expect_line_ends(file_bytes("caf.txt"));
}

// Through the command loop: what the user does from the SELECT prompt.
class SaveFromProgram : public SaveTest {
protected:
    std::string run_and_save(const std::string& name, int key = 's')
    {
        scenario.term.keys({key});
        scenario.term.type(name);
        scenario.term.keys({13});
        EXPECT_FALSE(scenario.run_program());
        return file_bytes(name);
    }
};

TEST_F(SaveFromProgram, StartUpScreenSavesItsRowsWithoutTheCommandLine)
{
    std::string dump = run_and_save("main.txt", 'S');
    expect_line_ends(dump);
    for (int row : {2, 8, 16, 24})
        EXPECT_EQ(dump_line(dump, row), blanks(80)) << "line " << row;
    EXPECT_EQ(dump_line(dump, 14),
              "|  0.250 | 245.81 |  74.92 |  90.00 | 1.000 |  1.000|    189.95  |    305.70  | ");
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(dump_line(dump, row), golden_row(row)) << "line " << row;
    // A successful save returns at once to the prompt: its bell only, no pause.
    EXPECT_EQ(scenario.term.bells, 3);
    EXPECT_TRUE(scenario.term.pauses.empty());
    EXPECT_EQ(row_text(25), padded(select_prompt));
}

TEST_F(SaveFromProgram, SavesTheStationDataShownOnTheDataRow)
{
    app::ant_wl = 0.5;
    app::freq = 1.5;
    app::pwr = 12.5;
    std::string dump = run_and_save("other.txt");
    expect_line_ends(dump);
    EXPECT_EQ(dump_line(dump, 14).substr(0, 53),
              "|  0.500 | 327.75 |  99.90 | 180.00 | 1.500 | 12.500|");
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(dump_line(dump, row), row_text(row)) << "line " << row;
    EXPECT_NE(dump_line(dump, 21), golden_row(21)); // the class box too is this station's
}

TEST_F(SaveFromProgram, KeysTypedDuringTheErrorPauseAreDropped)
{
    scenario.term.keys({'s'});
    scenario.term.type("nodir/x");
    scenario.term.keys({13});
    scenario.term.typed_ahead({'q', 'y'}); // typed while the message holds
    EXPECT_FALSE(scenario.run_program());
    ASSERT_EQ(scenario.term.pauses.size(), 1u);
    EXPECT_EQ(scenario.term.pauses[0].command_line.substr(0, 46),
              "!! CANNOT SAVE TO: nodir/x                  !!");
    EXPECT_EQ(row_text(25), padded(select_prompt));
    EXPECT_EQ(scenario.term.bells, 4);
}

} // namespace

} // namespace scrndisk_tests
