// A table of the records as text: its records one a line, split on '|' and bound to the layout's
// column names, by the count of fields for the older system's extracts or by the header line of
// the newer system's dumps. A record is handed over as a row whose cells are read by column name;
// a cell that does not read throws a cell_error naming its column, which the caller turns into a
// problem naming the file, line and column.
#pragma once
#include "records/layout.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// Something in the records that does not fit the layout: where it is and what is wrong.
struct problem {
    std::string file;   // as it was found: "am_towers.dat", or "all.zip:am_towers.dat"
    long line = 0;      // 1-based; 0 for the file as a whole
    std::string column; // "column 4 (field_ratio)"; empty for the line as a whole
    std::string message;
    // "am_towers.dat:3: column 4 (field_ratio): 'x' is not a number"
    std::string text() const;
};

// A cell that does not read: its column, and why.
struct cell_error {
    std::string column;
    std::string message;
};

// One record of a table, its cells by column name.
class row {
public:
    long line() const { return line_; }
    // The cell of a column, trimmed of blanks; empty where the form has no such column.
    std::string_view text(const char* column) const;
    // A number (an optional sign, digits with an optional point, an optional exponent), or
    // nothing where the cell is empty; throws cell_error for anything else.
    std::optional<double> number(const char* column) const;
    double required_number(const char* column) const;
    // A whole number, or nothing where empty; throws cell_error for anything else.
    std::optional<long> whole(const char* column) const;
    long required_whole(const char* column) const;
    // "column 4 (field_ratio)", as a problem names the column.
    std::string column_name(const char* column) const;
    // The cell of a column read as a whole number where it can be, ignoring any fault: the key a
    // bad line is charged to.
    std::optional<long> key(const char* column) const;

private:
    friend class table_reader;
    std::optional<std::size_t> index_of(const char* column) const;
    long line_ = 0;
    const std::vector<std::string>* names_ = nullptr; // the form's or the header's columns
    std::vector<std::string_view> cells_;
};

// Reads a table's text record by record.
class table_reader {
public:
    // The text of the file named file_name, of the table laid out as layout.
    table_reader(const table_layout& layout, std::string file_name, std::string_view text);
    // Whether the file is a dump whose header line names columns, and why it cannot be read when
    // its header lacks a column the layout needs (empty when it can).
    bool has_header() const { return has_header_; }
    const std::string& unreadable() const { return unreadable_; }
    // Calls each for every record that fits the form; a record that does not is a problem, and
    // is handed to bad_line as it splits (its cells bound by the first form), so that the keys
    // standing before any shifted field can charge it to its station.
    void read(const std::function<void(const row&)>& each, std::vector<problem>& problems,
              const std::function<void(const row&)>& bad_line);
    const std::string& file_name() const { return file_; }
    // The columns of the header, or of the table's first form, in the file's order.
    const std::vector<std::string>& columns() const { return forms_.front(); }

private:
    const table_layout& layout_;
    std::string file_;
    std::string_view text_;
    std::size_t start_ = 0; // where the records begin, past any header line
    long first_line_ = 1;
    bool has_header_ = false;
    std::string unreadable_;
    std::vector<std::vector<std::string>> forms_; // each form's names; one for a header
};

// The Windows-1252 text of the records as UTF-8; a byte that stands for no character there
// becomes U+FFFD, so that no stray byte reaches a terminal or a UTF-8 file.
std::string utf8_from_windows_1252(std::string_view text);

} // namespace records
