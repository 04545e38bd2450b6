// What the readers of CSV files (stations, surveys) share: a cell's text without its blanks, a
// header cell that names a column, and an input file that closes itself. A file's text goes into
// a message through cli/shown_text.h.
#pragma once

#include "cli/csv_reader.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// The text without the blanks and tabs around it.
std::string trimmed(const std::string& text);

// Whether a header cell names the column, in any case and with blanks around it.
bool names_column(const std::string& cell, const char* name);

// Throws value_error for a record the reader could not take whole (its quotes) or one with a
// filled cell beyond the header's header_cells columns (a decimal comma, say).
void check_record(const csv_reader& reader, const std::vector<std::string>& record,
                  std::size_t header_cells);

// An input file, or standard input for "-", closed on leaving if it was opened here.
struct input_file {
    std::FILE* file;
    bool owned;
    explicit input_file(const char* path);
    ~input_file();
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    bool is_standard_input() const { return !owned; }
};

} // namespace cli
