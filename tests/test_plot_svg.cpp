// The SVG writer's document (its shape; the end-to-end test parses it and checks every point
// against the readers) and the file writer that puts it in place whole or not at all.
#include "plot/plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <iterator>
#include <streambuf>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string svg_of(plot::chart c, const plot::station& s)
{
    std::ostringstream out;
    EXPECT_TRUE(plot::write_svg(out, c, s));
    return out.str();
}

int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::string::size_type at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A stream buffer that takes nothing, as a full disk would.
class failing_buffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// A fresh directory for one test, removed with everything in it at the end.
class scratch_dir {
public:
    scratch_dir()
    {
        char name[] = "/tmp/varnok-plot-XXXXXX";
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

TEST(PlotSvg, AStandaloneDocumentWithTheCurvesAndTheStation)
{
    struct Case {
        plot::chart chart;
        int polylines;
    } cases[] = {{plot::chart::figure_8, 1}, {plot::chart::figure_7, 3}};
    for (const Case& c : cases) {
        const std::string svg = svg_of(c.chart, plot::station{1.0, 0.25, 1.0});
        EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U);
        EXPECT_NE(svg.find(" viewBox=\"0 0 "), std::string::npos);
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
        EXPECT_EQ(count_of(svg, "<polyline "), c.polylines);
        std::smatch m;
        std::string rest = svg;
        while (std::regex_search(rest, m, std::regex("points=\"([^\"]*)\""))) {
            EXPECT_GE(count_of(m[1].str(), ",") , 500) << "points in a curve";
            rest = m.suffix();
        }
        EXPECT_EQ(count_of(svg, "id=\"station\""), 1);
        for (const char* outside : {"<script", "href", "url(", "<image", "@import", "<foreignObject"})
            EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
    }
}

TEST(PlotSvg, TheCaptionGivesTheStationsNumbers)
{
    const std::string fig8 = svg_of(plot::chart::figure_8, plot::station{1.0, 0.25, 4.0});
    EXPECT_NE(fig8.find("0.250 wl (74.92 m at 1.000 MHz), 305.70 mV/m at 1 km for 1 kW (611.40 mV/m at 4.000 kW)"),
              std::string::npos);
    EXPECT_NE(fig8.find("A (362 mV/m) below, B/D (282 mV/m) meets, C (241 mV/m) meets"), std::string::npos);
    const std::string fig7 = svg_of(plot::chart::figure_7, plot::station{0.74, 0.25, 1.0});
    EXPECT_NE(fig7.find("A 152.0 m below"), std::string::npos);
}

TEST(PlotSvg, AFailingStreamIsReported)
{
    failing_buffer full;
    std::ostream out(&full);
    EXPECT_FALSE(plot::write_svg(out, plot::chart::figure_8, plot::station{1.0, 0.25, 1.0}));
}

TEST(PlotFile, WritesANewFileOrReplacesAnOldOneWhole)
{
    scratch_dir dir;
    const std::string path = dir.path + "/chart.svg";
    std::string error;
    ASSERT_TRUE(plot::write_file_atomically(path, "first", error)) << error;
    EXPECT_EQ(contents_of(path), "first");
    mode_t mask = umask(0);
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    chmod(path.c_str(), 0640);
    ASSERT_TRUE(plot::write_file_atomically(path, "second, longer", error)) << error;
    EXPECT_EQ(contents_of(path), "second, longer");
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640U) << "a replaced file keeps its permissions";
    EXPECT_EQ(dir.names(), "chart.svg ");
}

TEST(PlotFile, ADirectoryOrAMissingDirectoryIsAClearErrorAndLeavesNothing)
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
        EXPECT_FALSE(plot::write_file_atomically(c.path, "x", error)) << c.path;
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(dir.names(), "sub ");
    }
}

// A write that fails part way (here: past the file size limit, as a full disk would) leaves the
// old file as it was and no temporary file beside it.
TEST(PlotFile, AWriteErrorKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    scratch_dir dir;
    const std::string path = dir.path + "/chart.svg";
    std::string error;
    ASSERT_TRUE(plot::write_file_atomically(path, "old", error));

    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto saved_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = plot::write_file_atomically(path, std::string(100000, 'x'), error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, saved_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, path + ": cannot write: File too large");
    EXPECT_EQ(contents_of(path), "old");
    EXPECT_EQ(dir.names(), "chart.svg ");
}

// Only a regular file is replaced by a rename: a FIFO (standing for any device: a terminal,
// /dev/null) is written directly and stays what it was, one without a reader is an error at
// once, and a symbolic link stays a link to the file that gets the new contents.
TEST(PlotFile, ADeviceIsWrittenDirectlyAndALinkStaysALink)
{
    scratch_dir dir;
    const std::string fifo = dir.path + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(plot::write_file_atomically(fifo, "x", error));
    EXPECT_EQ(error, fifo + ": cannot open: No such device or address");

    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(plot::write_file_atomically(fifo, "through the fifo", error)) << error;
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
    ASSERT_TRUE(plot::write_file_atomically(file, "old", error));
    EXPECT_TRUE(plot::write_file_atomically(link, "by the link", error)) << error;
    EXPECT_TRUE(plot::write_file_atomically(dangling, "a new file", error)) << error;
    for (const std::string& l : {link, dangling}) {
        ASSERT_EQ(lstat(l.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << l << " is still a link";
    }
    EXPECT_EQ(contents_of(file), "by the link");
    EXPECT_EQ(contents_of(dir.path + "/new.svg"), "a new file");
    EXPECT_EQ(dir.names(), "chart.svg dangling.svg fifo link.svg new.svg ");
}
