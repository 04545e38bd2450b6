// Writing a file whole or not at all, for the screen's save and the chart's SVG file.
//
// A regular file, new or already there (also through a symbolic link, which stays a link: the
// file it points to is the one replaced), is never written in place: the contents go to a new
// file beside it under a hidden name of its own, which takes the old file's permission bits (a
// new file gets what creating it gives), and that file is renamed over the target only once
// every byte, the flush, the sync and the close have succeeded. On a failure, or a signal that
// ends the program before the rename (fileio/unfinished_file.h), the new file is removed and the
// old one is left as it was. Whatever else opens for writing (a terminal, a
// printer, /dev/full, a FIFO with a reader) is a device and is written directly: renaming over
// it would put a regular file in its place. The open waits for nothing unless asked: a FIFO
// without a reader then fails at once. A write past the file size limit fails as a write; it never ends the program.
//
// No allocation: paths are held in fixed buffers of PATH_MAX bytes.
#pragma once

#include <cstdio>

namespace fileio {

// Writes the contents to the open stream; false if a byte could not be written.
using content_writer = bool (*)(std::FILE* out, const void* context);

// Where a write stopped.
enum class stage {
    none,          // everything was written
    open,          // the path cannot be opened for writing, nor created (a directory, no right)
    follow_link,   // its symbolic link cannot be followed (a loop, a name too long)
    create_beside, // no new file can be made beside the target
    write,         // a byte, the flush, the sync or the close failed
    replace,       // the new file could not be renamed over the target
};

struct outcome {
    stage failed;
    int error;     // errno of the failure, 0 where there is none
    bool terminal; // the path was a terminal, written directly
};

// What the open does with a FIFO that no one reads yet.
enum class fifo_without_reader {
    fails, // at once (ENXIO): the screen's save, which has no way to end a wait
    waits, // until a reader opens it, as the shell's > does; a signal ends the wait
};

// Writes what write puts out to path, whole or not at all.
outcome write_whole(const char* path, content_writer write, const void* context,
                    fifo_without_reader fifo = fifo_without_reader::fails);

} // namespace fileio
