// Replacing a file whole: the contents go to a new temporary file in the target's directory (so
// the rename stays within one file system), are flushed to the disk, and the temporary file is
// renamed over the target. A reader of the path sees the old file or the new one, never a part;
// on any failure the temporary file is removed and the target is left as it was.
//
// Only a regular file (new or already there) is replaced so. A symbolic link stays a link: the
// file it points to is the one replaced. Whatever else opens for writing (a terminal, /dev/null,
// a FIFO with a reader) is a device and is written directly; renaming over it would put a
// regular file in its place. The open never waits, so a FIFO without a reader is an error at once.
#include "plot/plot.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plot {
namespace {

constexpr int max_link_hops = 40; // the kernel's own limit for one path

// The directory part of a path with its slash ("" for the current directory).
std::string directory_of(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool fail(std::string& error, const std::string& path, const char* what, int err)
{
    error = path + ": " + what + (err ? std::string(": ") + std::strerror(err) : std::string());
    return false;
}

bool write_all(int fd, const std::string& contents)
{
    const char* p = contents.data();
    std::string::size_type left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<std::string::size_type>(n);
    }
    return true;
}

// The mode a newly created file gets: read and write for all, less the umask.
mode_t new_file_mode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The name a file is replaced under: path itself or, where path is a symbolic link, the name it
// points to, link after link (a relative link is read from its link's directory). Nothing need
// be there at the end. Returns 0, or the errno of a loop or a link that cannot be read.
int follow_links(const std::string& path, std::string& resolved)
{
    resolved = path;
    for (int hops = 0;; ++hops) {
        char target[PATH_MAX];
        ssize_t n = ::readlink(resolved.c_str(), target, sizeof target);
        if (n < 0)
            return errno == EINVAL || errno == ENOENT ? 0 : errno; // not a link, or nothing there yet
        if (hops == max_link_hops)
            return ELOOP;
        if (n == static_cast<ssize_t>(sizeof target))
            return ENAMETOOLONG;
        const std::string link(target, static_cast<std::string::size_type>(n));
        resolved = link[0] == '/' ? link : directory_of(resolved) + link;
    }
}

// A device, opened without waiting: its writes block again, then it gets the contents.
bool write_device(int fd, const std::string& path, const std::string& contents, std::string& error)
{
    int flags = ::fcntl(fd, F_GETFL);
    int err = 0;
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 || !write_all(fd, contents))
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    return err == 0 || fail(error, path, "cannot write", err);
}

// Writes the contents to a new file beside target and renames it over target. A file already
// there passes on its permission bits; a new one gets the usual ones.
bool replace_file(const std::string& path, const std::string& target, const struct stat* old,
                  const std::string& contents, std::string& error)
{
    std::string temp = directory_of(target) + ".varnok-XXXXXX";
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0)
        return fail(error, path, "cannot create a file beside it", errno);
    ::fchmod(fd, old ? (old->st_mode & 07777) : new_file_mode());

    int err = 0;
    const char* what = nullptr;
    if (!write_all(fd, contents)) {
        err = errno, what = "cannot write";
    } else if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        err = errno, what = "cannot write";
    }
    if (::close(fd) != 0 && !what)
        err = errno, what = "cannot write";
    if (!what && ::rename(temp.c_str(), target.c_str()) != 0)
        err = errno, what = "cannot replace";
    if (what) {
        ::unlink(temp.c_str());
        return fail(error, path, what, err);
    }
    return true;
}

// SIGXFSZ ignored while it lives, so that a write past the file size limit fails with EFBIG
// (and the temporary file is removed) instead of ending the program with the file left behind.
class file_size_signal_ignored {
public:
    file_size_signal_ignored() { ::sigaction(SIGXFSZ, &ignore(), &saved_); }
    ~file_size_signal_ignored() { ::sigaction(SIGXFSZ, &saved_, nullptr); }
    file_size_signal_ignored(const file_size_signal_ignored&) = delete;
    file_size_signal_ignored& operator=(const file_size_signal_ignored&) = delete;

private:
    static const struct sigaction& ignore()
    {
        static struct sigaction action = [] {
            struct sigaction a {};
            a.sa_handler = SIG_IGN;
            sigemptyset(&a.sa_mask);
            return a;
        }();
        return action;
    }
    struct sigaction saved_ {};
};

} // namespace

bool write_file_atomically(const std::string& path, const std::string& contents, std::string& error)
{
    if (path.empty())
        return fail(error, path, "no file name", 0);
    struct stat target;
    bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode))
        return fail(error, path, "is a directory", 0);
    if (path.back() == '/')
        return fail(error, path, "names a directory", 0);

    const file_size_signal_ignored file_size_limit_fails_the_write;
    // Opened for writing without creating or cutting anything, to learn what it is.
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    exists = fd >= 0;
    if (!exists && errno != ENOENT)
        return fail(error, path, "cannot open", errno);
    if (exists && ::fstat(fd, &target) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(error, path, "cannot open", err);
    }
    if (exists && !S_ISREG(target.st_mode))
        return write_device(fd, path, contents, error);
    if (exists)
        ::close(fd);

    std::string resolved;
    if (const int err = follow_links(path, resolved))
        return fail(error, path, "cannot follow its symbolic link", err);
    return replace_file(path, resolved, exists ? &target : nullptr, contents, error);
}

} // namespace plot
