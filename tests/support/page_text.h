// Reading the console's page as text: a row's characters, a cell's attribute, a row's
// attributes as a mask. The tests and the key-stream fuzzer read the screen through these.
#pragma once

#include <string>

// Text of a page row (1-based), 80 characters, and the attribute of a cell (1-based).
std::string row_text(int row);
unsigned char attr_at(int col, int row);
// The attributes of a row as a mask, one character per cell: '.' for 7 (light grey on black,
// normal text), '#' for 112 (black on light grey, the reverse video of labels, value cells and
// prompts), '?' for anything else. The golden masks and the end-to-end harness's reverse-video
// map read the same way.
std::string attr_mask(int row);
