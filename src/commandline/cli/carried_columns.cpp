// Carried cells in front of varnok's row: varnok's line is made by its row writer and the carried
// cells are put before it, so the row's own columns are written in one place only.
#include "cli/carried_columns.h"

#include "cli/shown_text.h"
#include "cli/text_cells.h"

#include <cstdio>
#include <utility>

namespace cli {
namespace {

constexpr const char* table_gap = "  "; // as between the row's own columns

} // namespace

carried_columns::carried_columns(format f, std::vector<std::size_t> indices,
                                 std::vector<std::string> names)
    : format_(f), indices_(std::move(indices)), names_(std::move(names))
{
}

// A carried cell of a CSV or table row, with what separates it from the next.
std::string carried_columns::cell_text(const std::string& cell, std::size_t width) const
{
    if (format_ == format::csv)
        return csv_cell(cell) + ",";
    std::string shown_cell = printable(cell);
    if (shown_cell.size() < width)
        shown_cell.append(width - shown_cell.size(), ' ');
    return shown_cell + table_gap;
}

void carried_columns::header(row_writer& writer, sink& out) const
{
    if (format_ == format::json || indices_.empty()) {
        writer.header();
        return;
    }
    string_sink line;
    row_writer own(format_, line);
    own.add_columns(extra_names_);
    own.header();
    std::string text;
    for (const std::string& name : names_)
        text += format_ == format::csv ? csv_cell(name) + "," : printable(name) + table_gap;
    out.write(text + line.text);
}

void carried_columns::row(row_writer& writer, const antenna::evaluation& ev,
                          const std::vector<std::string>& record, sink& out,
                          const std::vector<std::optional<double>>& extra) const
{
    if (indices_.empty()) {
        writer.row(ev, extra);
        return;
    }
    string_sink line;
    row_writer own(format_, line);
    own.add_columns(extra_names_);
    own.row(ev, extra);
    std::string text = format_ == format::json ? "{" : "";
    for (std::size_t k = 0; k < indices_.size(); ++k) {
        const std::size_t i = indices_[k];
        const std::string cell = i < record.size() ? record[i] : std::string();
        if (format_ == format::json)
            text += json_string(names_[k]) + ":" + json_string(cell) + ",";
        else
            text += cell_text(cell, printable(names_[k]).size());
    }
    text += format_ == format::json ? line.text.substr(1) : line.text;
    out.write(text);
}

} // namespace cli
