// The line index: where each line of the browsed text starts. The text is one byte stream in
// which every NUL ends a line and the first byte 3 ends the text; the line that the end marker
// begins is the end line, shown as an empty row. The scan never reads beyond 65,520 bytes, so a
// text without its end marker still ends, and the index never takes more than its 2000 starts.
#include "info_txt/info_txt.h"

namespace info_txt {
namespace {

constexpr long scan_limit = 65520; // a text lies within one 64 KiB segment

// Records a line start; true while there is room for the end line after it.
bool record_line_start(long offset)
{
    line_ptr[line_count++] = static_cast<int>(offset);
    return line_count < max_line_starts;
}

} // namespace

const char* buf_ptr = nullptr;
int line_ptr[max_line_starts];
long no_bytes = 0;
int line_count = 0;
int end = 0;

// A text that needs more line starts than the index holds ends at its last recorded start:
// that line becomes the end line and no byte from its start on counts as text.
void build_line_index()
{
    line_count = 0;
    line_ptr[line_count++] = 0;
    no_bytes = 0;
    while (no_bytes < scan_limit && buf_ptr[no_bytes] != end_marker) {
        if (buf_ptr[no_bytes] == '\0' && !record_line_start(no_bytes + 1)) {
            no_bytes = line_ptr[line_count - 1];
            break;
        }
        ++no_bytes;
    }
    end = line_count - 1;
}

} // namespace info_txt
