// A file named on the command line (the chart's SVG), written whole or not at all
// (fileio/whole_file.h): a reader of the path sees the old file or the new one, never a part,
// and a failure is one line naming the path, the step that failed and why.
#include "fileio/atomic_file.h"

#include "fileio/whole_file.h"

#include <cstring>
#include <string>

#include <sys/stat.h>

namespace fileio {
namespace {

bool fail(std::string& error, const std::string& path, const char* what, int err)
{
    error = path + ": " + what + (err ? std::string(": ") + std::strerror(err) : std::string());
    return false;
}

bool write_string(std::FILE* out, const void* contents)
{
    const std::string& text = *static_cast<const std::string*>(contents);
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// What a failure of each step is called in the message.
const char* failed_step(stage failed)
{
    switch (failed) {
    case stage::open: return "cannot open";
    case stage::follow_link: return "cannot follow its symbolic link";
    case stage::create_beside: return "cannot create a file beside it";
    case stage::replace: return "cannot replace";
    case stage::write:
    case stage::none: break;
    }
    return "cannot write";
}

} // namespace

bool write_file_atomically(const std::string& path, const std::string& contents, std::string& error,
                           fifo_without_reader fifo)
{
    if (path.empty())
        return fail(error, path, "no file name", 0);
    struct stat target;
    if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode))
        return fail(error, path, "is a directory", 0);
    if (path.back() == '/')
        return fail(error, path, "names a directory", 0);
    const outcome written = write_whole(path.c_str(), write_string, &contents, fifo);
    return written.failed == stage::none ||
           fail(error, path, failed_step(written.failed), written.error);
}

} // namespace fileio
