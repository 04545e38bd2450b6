// The rows the command line writes, in three formats over the columns of a run (cli/columns.h),
// the same names in the CSV header and as JSON keys:
//
// table: aligned columns under a header line, numbers at the screen's precision, verdicts as
//        < and >, a missing value as -, the rule as 1991 or 2016; a file's carried cell as a
//        message shows it (controls as \xNN), left-aligned under its name. A table with a text
//        column (a call sign, a label, a path) is held until it ends, so that each column is as
//        wide as its widest cell; one of numbers only is written row by row, as it is computed;
// csv:   RFC 4180, a header line, CRLF line ends; a carried cell quoted where it must be, and,
//        on a terminal, its controls shown as the table shows them;
// json:  JSON Lines, one object per row; a missing value is null, the rule a string.
// CSV and JSON write numbers in the shortest form that reads back as the same double, and the
// verdicts as true and false.
#pragma once

#include "cli/columns.h"
#include "cli/output.h"

#include <string>
#include <vector>

namespace cli {

enum class format { table, csv, json };

// A value of the quantity as a table writes it, at the quantity's precision: for the captions and
// lines of text that name a value the rows give, so that they agree with the table.
std::string quantity_text(units::quantity q, double v);

class row_writer {
public:
    // Rows of the given columns; the evaluation's own by default. To a terminal, CSV shows the
    // controls of a file's cells and labels as the table does (\xNN), so that none acts on it;
    // to a file or a pipe their bytes stay as they are.
    row_writer(format f, sink& out, std::vector<column> columns = station_columns());
    // Writes what a held table holds.
    ~row_writer() { finish(); }
    row_writer(const row_writer&) = delete;
    row_writer& operator=(const row_writer&) = delete;

    const std::vector<column>& columns() const { return columns_; }
    // Makes the table's column of this name at least width characters wide, header and rows, for
    // a text column whose cells are known to be longer than its name (a mixed path's text).
    void widen(const std::string& name, std::size_t width);
    // The header line (table and CSV; JSON has none).
    void header();
    void row(const row_sources& sources);
    void row(const antenna::evaluation& ev) { row(row_sources{&ev}); }

    // The text of a cell in the format, as the rows write it.
    std::string cell_text(const column& c, const cell& v) const;
    // Writes a held table, its header and rows, each column as wide as its widest text; after
    // it nothing more is written.
    void finish();

private:
    // The text of a column's last number. In a sweep most columns keep their value from one row
    // to the next, and formatting a number costs as much as a reading, so each column's text is
    // made again only when its value changes.
    struct number_text {
        double value = 0.0;
        bool valid = false;
        std::string text;
    };
    const std::string& number_of(std::size_t column, double value);
    // Appends a table's cell to the line, padded to its column's width from its shown width.
    void append_table_cell(std::size_t column, const std::string& text, std::size_t shown_width);
    // The header's or a row's line of the table, each text padded to its column's width.
    void put_table_line(const std::vector<std::string>& texts, bool header_line);


    format format_;
    sink& out_;
    std::vector<column> columns_;
    std::vector<std::string> names_;  // as the header and the JSON keys write them
    std::vector<std::size_t> widths_; // in the table
    std::vector<number_text> last_;
    bool terminal_ = false;
    bool held_ = false;         // a table with a text column: written whole by finish()
    bool header_wanted_ = false; // the held table's header, written before its rows
    std::vector<std::vector<std::string>> held_rows_;
    std::string line_; // kept, so that a sweep does not allocate a line per row
};

} // namespace cli
