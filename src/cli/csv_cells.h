// What the readers of CSV files share, cell by cell: a cell's text without its blanks, a header
// cell that names a column, the column a name finds in a header, a record's cell at an index, the
// check of a record's cells against its header, and an input file that closes itself. The files
// read by their columns go through cli/csv_schema.h, which builds on these. A file's text goes
// into a message through cli/shown_text.h.
#pragma once

#include "cli/csv_reader.h"
#include "text/trimmed.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// The text without the blanks and tabs around it.
using text::trimmed;

// Whether a header cell names the column, in any case and with blanks around it.
bool names_column(const std::string& cell, const char* name);

// Where the column named name stands in the header (header.size() where it is absent); throws
// usage_error, "WHERE: two 'NAME' columns in the header", for a doubled one.
std::size_t column_index(const std::vector<std::string>& header, const std::string& where,
                         const std::string& name);

// A record's cell at index, trimmed; empty where the record stops short of it.
std::string cell_text(const std::vector<std::string>& record, std::size_t index);

// Throws value_error for a record the reader could not take whole (its quotes) or one with a
// filled cell beyond the header's header_cells columns (a decimal comma, say).
void check_record(const csv_reader& reader, const std::vector<std::string>& record,
                  std::size_t header_cells);

// An input file, or standard input for "-", closed on leaving if it was opened here.
struct input_file {
    std::FILE* file;
    bool owned;
    int open_error; // errno where the file could not be opened
    explicit input_file(const char* path);
    ~input_file();
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    bool is_standard_input() const { return !owned; }
};

} // namespace cli
