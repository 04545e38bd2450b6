// The writer of a file named by the user: a new file or a replaced one whole, the errors it
// names, a failure part way that leaves the old file, and what is not a regular file.
#include "fileio/atomic_file.h"
#include "fileio/signals.h"
#include "fileio/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace atomic_file_tests {

namespace {

// A fresh directory for one test, removed with everything in it at the end.
class scratch_dir {
public:
    scratch_dir()
    {
        char name[] = "/tmp/varnok-file-XXXXXX";
        path = mkdtemp(name);
    }
    ~scratch_dir()
    {
        if (std::system(("rm -rf '" + path + "'").c_str()) != 0)
            ADD_FAILURE() << "could not remove " << path;
    }
    // The names in the directory, sorted, as one string.
    std::string names() const
    {
        std::string all;
        if (DIR* d = opendir(path.c_str())) {
            std::vector<std::string> found;
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    found.push_back(e->d_name);
            closedir(d);
            std::sort(found.begin(), found.end());
            for (const std::string& n : found)
                all += n + " ";
        }
        return all;
    }
    std::string path;
};

std::string contents_of(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(AtomicFile, WritesANewFileOrReplacesAnOldOneWhole)
{
    scratch_dir dir;
    const std::string path = dir.path + "/chart.svg";
    std::string error;
    ASSERT_TRUE(fileio::write_file_atomically(path, "first", error)) << error;
    EXPECT_EQ(contents_of(path), "first");
    mode_t mask = umask(0);
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    chmod(path.c_str(), 0640);
    ASSERT_TRUE(fileio::write_file_atomically(path, "second, longer", error)) << error;
    EXPECT_EQ(contents_of(path), "second, longer");
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640U) << "a replaced file keeps its permissions";
    EXPECT_EQ(dir.names(), "chart.svg ");
}

TEST(AtomicFile, ADirectoryOrAMissingDirectoryIsAClearErrorAndLeavesNothing)
{
    scratch_dir dir;
    mkdir((dir.path + "/sub").c_str(), 0755);
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.path + "/sub", dir.path + "/sub: is a directory"},
        {dir.path + "/sub/", dir.path + "/sub/: is a directory"},
        {dir.path + "/none/chart.svg",
         dir.path + "/none/chart.svg: cannot create a file beside it: No such file or directory"},
        {"", ": no file name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(fileio::write_file_atomically(c.path, "x", error)) << c.path;
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(dir.names(), "sub ");
    }
}

// A write that fails part way (here: past the file size limit, as a full disk would) leaves the
// old file as it was and no temporary file beside it, and does not end the program.
TEST(AtomicFile, AWriteErrorKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    scratch_dir dir;
    const std::string path = dir.path + "/chart.svg";
    std::string error;
    ASSERT_TRUE(fileio::write_file_atomically(path, "old", error));

    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    // SIGXFSZ keeps its default action: the writer holds it off itself, or the test ends.
    bool written = fileio::write_file_atomically(path, std::string(100000, 'x'), error);
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, path + ": cannot write: File too large");
    EXPECT_EQ(contents_of(path), "old");
    EXPECT_EQ(dir.names(), "chart.svg ");
}

// Only a regular file is replaced by a rename: a FIFO (standing for any device: a terminal,
// /dev/null) is written directly and stays what it was, one without a reader is an error at
// once, and a symbolic link stays a link to the file that gets the new contents.
TEST(AtomicFile, ADeviceIsWrittenDirectlyAndALinkStaysALink)
{
    scratch_dir dir;
    const std::string fifo = dir.path + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(fileio::write_file_atomically(fifo, "x", error));
    EXPECT_EQ(error, fifo + ": cannot open: No such device or address");

    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(fileio::write_file_atomically(fifo, "through the fifo", error)) << error;
    char got[64] = {};
    EXPECT_EQ(read(reader, got, sizeof got - 1), 16);
    EXPECT_STREQ(got, "through the fifo");
    close(reader);
    struct stat st;
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is still a FIFO";

    const std::string file = dir.path + "/chart.svg", link = dir.path + "/link.svg";
    const std::string dangling = dir.path + "/dangling.svg";
    ASSERT_EQ(symlink("chart.svg", link.c_str()), 0);
    ASSERT_EQ(symlink("new.svg", dangling.c_str()), 0);
    ASSERT_TRUE(fileio::write_file_atomically(file, "old", error));
    EXPECT_TRUE(fileio::write_file_atomically(link, "by the link", error)) << error;
    EXPECT_TRUE(fileio::write_file_atomically(dangling, "a new file", error)) << error;
    for (const std::string& l : {link, dangling}) {
        ASSERT_EQ(lstat(l.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << l << " is still a link";
    }
    EXPECT_EQ(contents_of(file), "by the link");
    EXPECT_EQ(contents_of(dir.path + "/new.svg"), "a new file");
    EXPECT_EQ(dir.names(), "chart.svg dangling.svg fifo link.svg new.svg ");
}

namespace {

// What a program has for a signal when a write begins.
enum class before_the_write {
    default_action,
    noting_handler, // the screen program's: notes it and acts at its next wait
    ending_handler, // ends the program by it at once (the screen's second signal)
    ignored,        // as nohup leaves SIGHUP
};

struct SignalDuringWriteCase {
    const char* what;
    int sig;
    before_the_write action;
    bool ends; // the program ends by the signal; else the write goes on and the file is whole
};

volatile sig_atomic_t noted_signal = 0;
extern "C" void note_signal(int sig) { noted_signal = sig; }
extern "C" void end_by_it(int sig) { fileio::end_by_signal(sig); }

const std::string half_the_contents(100000, 'x');

// Writes half the contents, raises the signal of context, then writes the other half.
bool write_raising_half_way(std::FILE* out, const void* context)
{
    const int sig = *static_cast<const int*>(context);
    const auto write_half = [out] {
        return std::fwrite(half_the_contents.data(), 1, half_the_contents.size(), out) ==
               half_the_contents.size();
    };
    if (!write_half() || std::fflush(out) != 0)
        return false;
    raise(sig);
    return write_half();
}

void set_handler(int sig, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

// The write of path in a child process with sig raised half way; the child's wait status. The
// child exits 0 where the write succeeded, the handler (if any) saw the signal and the signal's
// action after the write is the one it had before.
int status_of_interrupted_write(const std::string& path, int sig, before_the_write action)
{
    const pid_t child = fork();
    if (child != 0) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }
    const struct rlimit no_core {
    };
    setrlimit(RLIMIT_CORE, &no_core);
    void (*const handlers[])(int) = {SIG_DFL, note_signal, end_by_it, SIG_IGN};
    void (*const handler)(int) = handlers[static_cast<int>(action)];
    set_handler(sig, handler);
    const fileio::outcome written = fileio::write_whole(path.c_str(), write_raising_half_way, &sig);
    struct sigaction after {};
    sigaction(sig, nullptr, &after);
    const bool seen = action != before_the_write::noting_handler || noted_signal == sig;
    _exit(written.failed == fileio::stage::none && seen && after.sa_handler == handler ? 0 : 1);
}

} // namespace

// A signal that ends the program part way through a write removes the new file on the way out
// (the old one stays as it was); a handler of the program's own, or an ignored signal, is left
// as it was, and the write then finishes whole.
TEST(AtomicFile, ASignalThatEndsTheProgramMidWriteLeavesNoTemporaryFile)
{
    const SignalDuringWriteCase cases[] = {
        {"SIGINT at its default action", SIGINT, before_the_write::default_action, true},
        {"SIGTERM at its default action", SIGTERM, before_the_write::default_action, true},
        {"SIGHUP at its default action", SIGHUP, before_the_write::default_action, true},
        {"a realtime signal at its default action", SIGRTMIN + 1, before_the_write::default_action,
         true},
        {"a handler that ends the program by SIGTERM", SIGTERM, before_the_write::ending_handler, true},
        {"a handler that notes SIGTERM", SIGTERM, before_the_write::noting_handler, false},
        {"SIGHUP ignored", SIGHUP, before_the_write::ignored, false},
    };
    for (const SignalDuringWriteCase& c : cases) {
        scratch_dir dir;
        const std::string path = dir.path + "/chart.svg";
        std::string error;
        ASSERT_TRUE(fileio::write_file_atomically(path, "old", error));
        const int status = status_of_interrupted_write(path, c.sig, c.action);
        if (c.ends) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << c.what << ": " << status;
            EXPECT_EQ(contents_of(path), "old") << c.what;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what << ": " << status;
            EXPECT_EQ(contents_of(path), half_the_contents + half_the_contents) << c.what;
        }
        EXPECT_EQ(dir.names(), "chart.svg ") << c.what;
    }
}

} // namespace atomic_file_tests
