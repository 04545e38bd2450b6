// Replacing a file whole: the contents go to a new temporary file in the target's directory (so
// the rename stays within one file system), are flushed to the disk, and the temporary file is
// renamed over the target. A reader of the path sees the old file or the new one, never a part;
// on any failure the temporary file is removed and the target is left as it was.
#include "plot/plot.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plot {
namespace {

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

    std::string temp = directory_of(path) + ".varnok-XXXXXX";
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0)
        return fail(error, path, "cannot create a file beside it", errno);
    // An existing file keeps its permissions; a new one gets the usual ones.
    ::fchmod(fd, exists && S_ISREG(target.st_mode) ? (target.st_mode & 07777) : new_file_mode());

    int err = 0;
    const char* what = nullptr;
    if (!write_all(fd, contents)) {
        err = errno, what = "cannot write";
    } else if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        err = errno, what = "cannot write";
    }
    if (::close(fd) != 0 && !what)
        err = errno, what = "cannot write";
    if (!what && ::rename(temp.c_str(), path.c_str()) != 0)
        err = errno, what = "cannot replace";
    if (what) {
        ::unlink(temp.c_str());
        return fail(error, path, what, err);
    }
    return true;
}

} // namespace plot
