// The columns of a stations file that varnok does not read (a call sign, a facility id, a note),
// carried into every row it writes for the file: in the file's order, before varnok's own
// columns, under the names the file's header gives them.
//
// The cells are written as each format writes text: CSV quotes a cell that holds a comma, a quote
// or a line end; JSON writes a string with its controls escaped; the table shows a cell as a
// message would (controls as \xNN), left-aligned under its name.
#pragma once

#include "cli/output.h"
#include "cli/row_format.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

class carried_columns {
public:
    // The columns at indices of a file's header, under their names there.
    carried_columns(format f, std::vector<std::size_t> indices, std::vector<std::string> names);

    bool empty() const { return indices_.empty(); }
    // Columns after varnok's own (the ground wave's), as row_writer::add_columns.
    void add_columns(const std::vector<std::string>& names) { extra_names_ = names; }

    // The header line of the rows, the carried names before varnok's own (JSON has none).
    void header(row_writer& writer, sink& out) const;
    // A row for the station of a record, its carried cells first, written to out whole.
    void row(row_writer& writer, const antenna::evaluation& ev, const std::vector<std::string>& record,
             sink& out, const std::vector<std::optional<double>>& extra = {}) const;

private:
    std::string cell_text(const std::string& cell, std::size_t width) const;

    format format_;
    std::vector<std::size_t> indices_;
    std::vector<std::string> names_;
    std::vector<std::string> extra_names_;
};

} // namespace cli
