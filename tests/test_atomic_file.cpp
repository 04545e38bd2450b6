// The writer of a file named by the user: a new file or a replaced one whole, the errors it
// names, a failure part way that leaves the old file, and what is not a regular file.
#include "fileio/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
