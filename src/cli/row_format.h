// The rows the command line writes, in three formats over the columns of a run (cli/columns.h),
// the same names in the CSV header and as JSON keys:
//
// table: aligned columns under a header line, numbers at the screen's precision, verdicts as
//        < and >, a missing value as -, the rule as 1991 or 2016; a file's carried cell as a
//        message shows it (controls as \xNN), left-aligned under its name;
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

class row_writer {
public:
    // Rows of the given columns; the evaluation's own by default. To a terminal, CSV shows the
    // controls of a file's cells and labels as the table does (\xNN), so that none acts on it;
    // to a file or a pipe their bytes stay as they are.
    row_writer(format f, sink& out, std::vector<column> columns = station_columns());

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

    format format_;
    sink& out_;
    std::vector<column> columns_;
    std::vector<std::string> names_;  // as the header and the JSON keys write them
    std::vector<std::size_t> widths_; // in the table
    std::vector<number_text> last_;
    bool terminal_ = false;
    std::string line_; // kept, so that a sweep does not allocate a line per row
};

} // namespace cli
