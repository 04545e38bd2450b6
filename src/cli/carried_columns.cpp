// Carried cells in front of varnok's row: varnok's line is made by its row writer and the carried
// cells are put before it, so the row's own columns are written in one place only.
#include "cli/carried_columns.h"

#include "cli/shown_text.h"

#include <cstdio>
#include <utility>

namespace cli {
namespace {

bool needs_quotes(const std::string& cell) { return cell.find_first_of(",\"\r\n") != std::string::npos; }

std::string csv_cell(const std::string& cell)
{
    if (!needs_quotes(cell))
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A JSON string of a cell: quotes, backslashes and controls escaped. JSON is UTF-8, so a byte
// that starts no well-formed character (a file written in Latin-1, as older spreadsheets do) is
// taken as the Latin-1 character it stands for there.
std::string json_string(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8_length(std::string_view(text).substr(i));
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f || length == 0) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out.append(text, i, length);
            i += length;
            continue;
        }
        ++i;
    }
    return out + "\"";
}

constexpr const char* table_gap = "  "; // as between the row's own columns

} // namespace

carried_columns::carried_columns(format f, std::vector<std::size_t> indices, std::vector<std::string> names)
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

void carried_columns::row(row_writer& writer, const antenna::evaluation& ev, const std::vector<std::string>& record,
                          sink& out, const std::vector<std::optional<double>>& extra) const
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
