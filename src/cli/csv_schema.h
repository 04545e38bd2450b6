// The CSV files the command line reads by their columns (stations, survey, array, paths, study),
// each described by a schema: a row per column with its name, whether the file must have it, and
// the quantity (from the table of quantities) or the reader its cells are read with. A new
// column of a file is a row of its schema (cli/file_schemas.cpp), read by its name.
//
// The schema's reader owns what every such file shares: opening it ("-": standard input), its
// header line, the columns found in the header by name (in any case, blanks around) with the
// messages for a doubled or a missing one, the cells trimmed of their blanks, the NUL check of a
// cell read as a value, the messages of a cell's fault by "FILE:LINE", and every file named inside
// a file, which is opened beside the file that names it and never from standard input.
#pragma once

#include "cli/csv_cells.h"
#include "cli/csv_reader.h"
#include "cli/quantity_reader.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// One column of a file.
struct file_column {
    const char* name;
    bool required;
    std::optional<units::quantity> q; // the quantity of its values; none for text or its own reader
    const char* reads;                // what a cell holds where no quantity says: "a label", "yes or no"
    bool names_file = false;          // a cell names another file, read beside this one
    bool rest_of_record = false;      // the last column: its cell is every cell from its place on,
                                      // joined by commas (a path's commas need no quotes)
};

// How the message of a NUL byte in a cell names the cell: by its column and text
// ("freq '1\x00': a NUL byte in the cell") or by its column alone ("phase: a NUL byte ...").
enum class nul_naming { column_and_text, column };

// One file's columns and the texts its messages give them.
struct file_schema {
    const char* option; // the option that names the file: "--array"
    const char* needs;  // the columns it needs, as a file without a header is told: "distance and field"
    const char* missing; // what follows "no 'NAME' " for a missing column: "column in the header (...)"
    nul_naming nul;
    std::vector<file_column> columns;
    // A file whose header may be left out: its columns stand in the schema's order, and a first
    // line whose first cell names the first column is the header.
    bool header_optional = false;

    // The row named name; a name no row has is the program's fault (std::logic_error).
    const file_column& column(const char* name) const;
};

// Where a file named in a cell of the file at naming_path stands: beside that file unless its
// name is absolute (beside the working directory where the naming file is standard input).
// Throws value_error, naming the cell, for "-" or a name that is this process's standard input,
// which holds another file (or the naming file itself, whose next records it would take).
std::string named_file_path(const std::string& naming_path, const std::string& named,
                            const char* column);

// A file of a schema, read record by record: its header read and its columns found on opening.
class schema_reader {
public:
    // Opens path ("-": standard input). Throws usage_error, before any record, where the file
    // cannot be opened or read, has no header, or its header doubles a column or lacks a required
    // one. With check_columns false the reader finds the columns but leaves the required ones to
    // the caller (a stations file, whose inputs have other names too).
    schema_reader(const file_schema& schema, const std::string& path, bool check_columns = true);

    const std::string& name() const { return name_; }   // the path shown, or "standard input"
    const std::string& where() const { return where_; } // the header's "NAME:LINE"
    const std::vector<std::string>& header() const { return header_; }
    std::size_t header_cells() const { return header_.size(); }
    // Where a column of the schema stands in the header (header_cells() where absent), or in the
    // record where the header may be left out.
    std::size_t index(const char* column) const;
    // Whether the file has the column: in its header, or in its place where it has none.
    bool has(const char* column) const;
    // Throws usage_error, "WHERE: no 'NAME' ...", the schema's message for a missing column.
    [[noreturn]] void refuse_missing(const char* column) const;

    // The next record; false at the end of the file or where the reading stopped.
    bool next();
    const std::vector<std::string>& record() const { return record_; }
    long line() const { return reader_.line(); }
    // Throws value_error for a record not read whole, or with cells beyond the header's.
    void check_record() const;
    // A cell's text, trimmed; empty where the column is absent or the record stops short.
    std::string text(const char* column) const;
    // The text of a cell read as a value; throws value_error for a NUL byte in it.
    std::string value_text(const char* column) const;
    // A cell's one value of its column's quantity, or none for an empty cell; throws value_error
    // naming the column ("NAME 'TEXT': why"), with one_only the message for a range or a list.
    std::optional<value_list> value(const char* column, const char* one_only) const;
    // The path of a file named in a cell of the column (beside this file); throws value_error.
    std::string named_file(const char* column) const;

    // "NAME:LINE: why" for the record last read.
    std::string at_line(const std::string& why) const;
    // Why the reading stopped before the file's end, or "" where it read to the end.
    std::string stop_message() const { return reader_.stop_message(name_); }

private:
    const file_schema& schema_;
    std::string path_;
    input_file in_;
    std::string name_;
    csv_reader reader_;
    std::string where_;
    std::vector<std::string> header_;
    std::vector<std::size_t> index_; // per schema row
    std::vector<std::string> record_;
    bool first_pending_ = false; // the first record, read to look for a header, is not yet given
};

// Throws value_error for a NUL byte in a cell's text, named as the schema names it.
void refuse_nul(const std::string& text, const char* column, nul_naming naming);

} // namespace cli
