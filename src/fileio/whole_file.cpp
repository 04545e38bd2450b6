// Writing a file whole or not at all: what the path names is learnt by opening it for writing
// without waiting and without creating or cutting anything; nothing there yet or a regular file
// is replaced by a new file renamed over it, anything else is a device and is written directly.
#include "fileio/whole_file.h"

#include "fileio/signals.h"
#include "fileio/unfinished_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace fileio {
namespace {

constexpr int max_link_hops = 40; // the kernel's own limit for one path
constexpr char temp_suffix[] = ".XXXXXX";
constexpr size_t temp_suffix_len = sizeof temp_suffix - 1;

outcome failed_at(stage where, int error) { return outcome{where, error, false}; }

// Writes the contents to an open descriptor and closes it; 0, or the errno of the first step
// that failed. sync also waits for the bytes to reach the disk, where the file system can sync.
int write_and_close(int fd, content_writer write, const void* context, bool sync)
{
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        const int err = errno;
        close(fd);
        return err;
    }
    errno = 0;
    int err = 0;
    if (!write(file, context) || std::fflush(file) != 0)
        err = errno ? errno : EIO;
    else if (sync && fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        err = errno;
    if (std::fclose(file) != 0 && err == 0)
        err = errno;
    return err;
}

// A device, opened without waiting: its writes block again, then it gets the contents.
outcome write_device(int fd, content_writer write, const void* context)
{
    const bool terminal = isatty(fd);
    int flags = fcntl(fd, F_GETFL);
    int err = 0;
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        err = errno;
        close(fd);
    } else {
        err = write_and_close(fd, write, context, false);
    }
    return outcome{err ? stage::write : stage::none, err, terminal};
}

// The name a file is replaced under: path itself or, where path is a symbolic link, the name it
// points to, link after link (a relative link is read from its link's directory). Nothing need
// be there at the end. Returns 0, or the errno of a loop, a name too long or a link unread.
int follow_links(const char* path, char (&resolved)[PATH_MAX])
{
    if (std::strlen(path) >= sizeof resolved)
        return ENAMETOOLONG;
    std::strcpy(resolved, path);
    for (int hops = 0;; ++hops) {
        char target[PATH_MAX];
        ssize_t n = readlink(resolved, target, sizeof target);
        if (n < 0)
            return errno == EINVAL || errno == ENOENT ? 0 : errno; // not a link, or nothing there yet
        if (hops == max_link_hops)
            return ELOOP;
        if (n == static_cast<ssize_t>(sizeof target))
            return ENAMETOOLONG;
        target[n] = '\0';
        size_t dir_len = 0;
        if (target[0] != '/') {
            const char* slash = std::strrchr(resolved, '/');
            dir_len = slash ? static_cast<size_t>(slash - resolved) + 1 : 0;
        }
        if (dir_len + static_cast<size_t>(n) >= sizeof resolved)
            return ENAMETOOLONG;
        std::memcpy(resolved + dir_len, target, static_cast<size_t>(n) + 1);
    }
}

// The name a new file beside target is made under (same directory, so that the rename stays
// within one file system): hidden, ".name.XXXXXX", the X's for mkstemp to fill in. False with
// errno set where target names no file or the name would be too long.
bool name_beside(const char* target, char (&temp)[PATH_MAX])
{
    const char* slash = std::strrchr(target, '/');
    const size_t dir_len = slash ? static_cast<size_t>(slash - target) + 1 : 0;
    const size_t base_len = std::strlen(target + dir_len);
    const size_t room = NAME_MAX - 1 - temp_suffix_len; // the leading dot and the suffix
    const size_t keep = base_len < room ? base_len : room;
    if (base_len == 0 || dir_len + 1 + keep + temp_suffix_len >= sizeof temp) {
        errno = base_len == 0 ? EISDIR : ENAMETOOLONG; // a path ending in a slash names no file
        return false;
    }
    char* name = temp;
    std::memcpy(name, target, dir_len);
    name += dir_len;
    *name++ = '.';
    std::memcpy(name, target + dir_len, keep);
    std::memcpy(name + keep, temp_suffix, temp_suffix_len + 1);
    return true;
}

// The mode a newly created file gets: read and write for all, less the umask.
mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes the contents to a new file beside the file path names and renames it over that file.
// A file already there (old) passes on its permission bits; a new one gets the usual ones. Until
// the rename the new file is unfinished: a failure, or a signal that ends the program, removes it.
outcome replace_file(const char* path, const struct stat* old, content_writer write, const void* context)
{
    char target[PATH_MAX], temp[PATH_MAX];
    if (const int err = follow_links(path, target))
        return failed_at(stage::follow_link, err);
    if (!name_beside(target, temp))
        return failed_at(stage::create_beside, errno);
    unfinished_file file(temp);
    if (file.fd() < 0)
        return failed_at(stage::create_beside, errno);
    int err = 0;
    if (fchmod(file.fd(), old ? (old->st_mode & 0777) : new_file_mode()) != 0) {
        err = errno;
        close(file.fd());
    } else {
        err = write_and_close(file.fd(), write, context, true);
    }
    if (err != 0)
        return failed_at(stage::write, err);
    if (const int rename_err = file.rename_over(target))
        return failed_at(stage::replace, rename_err);
    return failed_at(stage::none, 0);
}

// Opens path for writing without waiting, or, for a FIFO that no one reads yet and a caller that
// waits, blocking until someone does (the kernel wakes the open when a reader comes).
int open_for_writing(const char* path, fifo_without_reader fifo)
{
    const int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO || fifo != fifo_without_reader::waits)
        return fd;
    struct stat st {};
    if (stat(path, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        errno = ENXIO; // a device without its unit: the first open's answer
        return -1;
    }
    int waited;
    do
        waited = open(path, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    while (waited < 0 && errno == EINTR);
    return waited;
}

} // namespace

outcome write_whole(const char* path, content_writer write, const void* context,
                    fifo_without_reader fifo)
{
    const file_size_signal_ignored file_size_limit_fails_the_write;
    const int fd = open_for_writing(path, fifo);
    if (fd < 0)
        return errno == ENOENT ? replace_file(path, nullptr, write, context)
                               : failed_at(stage::open, errno);
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const int err = errno;
        close(fd);
        return failed_at(stage::open, err);
    }
    if (!S_ISREG(st.st_mode))
        return write_device(fd, write, context);
    close(fd);
    return replace_file(path, &st, write, context);
}

} // namespace fileio
