// A file named by the user, written from contents held in memory: whole or not at all, over
// write_whole (fileio/whole_file.h), with a failure put into one line for the user.
#pragma once

#include "fileio/whole_file.h"

#include <string>

namespace fileio {

// Writes contents to path so that path holds either its old contents or all the new ones: to a
// temporary file beside it, then renamed over it (a device or FIFO is written directly). False
// with a message in error (naming the path and the cause) when it cannot; no temporary file is
// left behind. A FIFO without a reader fails at once unless the caller waits for one.
bool write_file_atomically(const std::string& path, const std::string& contents, std::string& error,
                           fifo_without_reader fifo = fifo_without_reader::fails);

} // namespace fileio
