// The three row formats over the columns of a run: each cell is computed by its column, written
// in the chosen format into one line buffer, and the line handed to the sink whole.
#include "cli/row_format.h"

#include <algorithm>

#include "cli/shown_text.h"
#include "cli/text_cells.h"

#include <cstdio>
#include <cstring>

namespace cli {
namespace {

// Writes rows as an aligned table, as CSV or as one JSON object a line. The constructor settles
// the names, the first widths and whether rows are held: a table with a text column cannot be
// lined up until its widest text is known. Then header() only notes that it was called and row()
// stores texts, until finish() sets the widths and writes everything; otherwise each line goes out
// at once. header() comes before the first row(), and widen() before the lines it should affect.
// The line buffer is shared, so each line starts by clearing it.
constexpr const char* column_gap = "  ";

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A file's text reads from the left; varnok's own numbers, verdicts and words line up on the
// right.
bool left_aligned(const column& c) { return c.spec->family == column_family::carried; }

// A column's name as the header writes it.
std::string header_name(const column& c, format f, bool terminal)
{
    switch (f) {
    case format::table: return printable(c.name);
    // CSV is made printable only for a terminal; a file or pipe gets the name as it is.
    case format::csv: return csv_cell(terminal ? printable(c.name) : c.name);
    case format::json: return json_string(c.name);
    }
    return c.name;
}

} // namespace

std::string quantity_text(units::quantity q, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, units::facts_of(q).table_format, v);
    const char* first = text;
    // The format pads for a table's column; the blanks in front are dropped, as this text stands
    // by itself. The return copies it out of the local buffer.
    while (*first == ' ')
        ++first;
    return first;
}

row_writer::row_writer(format f, sink& out, std::vector<column> columns)
    : format_(f), out_(out), columns_(std::move(columns)), last_(columns_.size()),
      terminal_(out.is_terminal())
{
    for (const column& c : columns_) {
        names_.push_back(header_name(c, format_, terminal_));
        widths_.push_back(printable(c.name).size());
        // One text column is enough to hold the whole table; CSV and JSON are never held, having
        // no widths to settle.
        held_ = held_ || (format_ == format::table && c.spec->kind == cell_kind::text);
    }
}

void row_writer::widen(const std::string& name, std::size_t width)
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name == name)
            widths_[i] = std::max(widths_[i], width);
}

void row_writer::append_table_cell(std::size_t i, const std::string& text, std::size_t shown_width)
{
    if (i > 0)
        line_ += column_gap;
    // The sizes are unsigned, so the test comes before the subtraction: a width of 4 and a text of
    // 6 give 0 and not a huge number. The longer text then pushes the rest of its line to the
    // right.
    const std::size_t pad = widths_[i] > shown_width ? widths_[i] - shown_width : 0;
    if (!left_aligned(columns_[i]))
        line_.append(pad, ' ');
    line_ += text;
    // The last column gets no padding after its text, which would only leave blanks at the line's
    // end.
    if (left_aligned(columns_[i]) && i + 1 < columns_.size())
        line_.append(pad, ' ');
}

void row_writer::put_table_line(const std::vector<std::string>& texts, bool header_line)
{
    line_.clear();
    for (std::size_t i = 0; i < columns_.size(); ++i)
        append_table_cell(i, texts[i],
                          header_line ? printable(columns_[i].name).size() : texts[i].size());
    line_ += '\n';
    out_.write(line_);
}

void row_writer::header()
{
    // JSON repeats the names in each row's object and needs no header.
    if (format_ == format::json)
        return;
    if (held_) {
        header_wanted_ = true;
        return;
    }
    if (format_ == format::table) {
        put_table_line(names_, true);
        return;
    }
    std::string& line = line_;
    line.clear();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0)
            line += ",";
        line += names_[i];
    }
    line += "\r\n";
    out_.write(line);
}

void row_writer::finish()
{
    if (!held_)
        return;
    // Cleared before writing, so a second call does nothing and later rows go straight out with
    // the widths found here.
    held_ = false;
    for (const std::vector<std::string>& texts : held_rows_)
        for (std::size_t i = 0; i < texts.size(); ++i)
            widths_[i] = std::max(widths_[i], texts[i].size());
    if (header_wanted_)
        put_table_line(names_, true);
    for (const std::vector<std::string>& texts : held_rows_)
        put_table_line(texts, false);
    held_rows_.clear();
}

const std::string& row_writer::number_of(std::size_t column, double value)
{
    number_text& last = last_[column];
    // Each column remembers its last number, so a value repeated down the rows is formatted once.
    // The returned reference holds until the column's next different value.
    if (!last.valid || !same_bits(last.value, value)) {
        last.text = format_ == format::table ? table_number(columns_[column], value) : shortest(value);
        last.value = value;
        last.valid = true;
    }
    return last.text;
}

std::string row_writer::cell_text(const column& c, const cell& v) const
{
    if (!v.present)
        return format_ == format::table ? "-" : format_ == format::csv ? "" : "null";
    switch (v.kind) {
    case cell_kind::number:
        return format_ == format::table ? table_number(c, v.number) : shortest(v.number);
    // A count travels as a floating number; the cast writes it without decimals.
    case cell_kind::count: return std::to_string(static_cast<long long>(v.number));
    case cell_kind::verdict:
        if (format_ == format::table)
            return std::string(1, antenna::verdict_mark(v.verdict));
        return v.verdict ? "true" : "false";
    case cell_kind::flag: return v.verdict ? "true" : "false";
    case cell_kind::rule: {
        const std::string name = antenna::rule_name(v.judged_by);
        return format_ == format::json ? "\"" + name + "\"" : name; // JSON: a name, not a number
    }
    case cell_kind::text:
        switch (format_) {
        case format::table: return printable(v.text);
        case format::csv: return csv_cell(terminal_ ? printable(v.text) : v.text);
        case format::json: return json_string(v.text);
        }
    }
    return {};
}

void row_writer::row(const row_sources& sources)
{
    if (held_) {
        std::vector<std::string> texts;
        for (const column& c : columns_)
            texts.push_back(cell_text(c, c.value(sources)));
        held_rows_.push_back(std::move(texts));
        return;
    }
    std::string& line = line_;
    line.clear();
    if (format_ == format::json)
        line += '{';
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const column& c = columns_[i];
        const cell v = c.value(sources);
        const bool cached = v.present && v.kind == cell_kind::number;
        const std::string made = cached ? std::string() : cell_text(c, v);
        // Both choices are named strings, so the reference binds without copying the remembered
        // text. made has to be a variable of its own to live as long as text does.
        const std::string& text = cached ? number_of(i, v.number) : made;
        switch (format_) {
        case format::table: append_table_cell(i, text, text.size()); break;
        case format::csv:
            if (i > 0)
                line += ',';
            line += text;
            break;
        case format::json:
            if (i > 0)
                line += ',';
            // The name was already turned into a JSON string by the constructor.
            line += names_[i];
            line += ':';
            line += text;
            break;
        }
    }
    line += format_ == format::table ? "\n" : format_ == format::csv ? "\r\n" : "}\n";
    out_.write(line);
}

} // namespace cli
