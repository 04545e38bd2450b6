// Splitting the records' lines: '|' between fields, "|^|" after the last, CR LF or LF at the
// end. A header line (the newer system's dumps) is told from a record by holding only columns'
// names.
#include "records/table_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace records {
namespace {

// Takes off spaces and tabs only. The result is a view into the same characters, so it lasts no
// longer than they do.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The pieces of a line split on '|'.
std::vector<std::string_view> split(std::string_view line)
{
    // Empty fields are kept, since columns are found by position: "a||b" gives "a", "" and "b". A
    // closing bar gives a last empty piece, which record_cells relies on, and an empty line gives
    // one empty piece.
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = line.find('|', from);
        if (bar == std::string_view::npos) {
            pieces.push_back(line.substr(from));
            return pieces;
        }
        pieces.push_back(line.substr(from, bar - from));
        from = bar + 1;
    }
}

// A cell quoted in a message: its bytes as UTF-8, cut past 40 characters.
std::string quoted(std::string_view cell)
{
    // Cut before the conversion, while one byte is still one character; cutting the UTF-8 instead
    // could split a character in two.
    std::string shown = utf8_from_windows_1252(cell.substr(0, 40));
    if (cell.size() > 40)
        shown += "...";
    return "'" + shown + "'";
}

// Whether the text is a decimal number as the records write one.
bool is_decimal(std::string_view s)
{
    // Stricter than from_chars, which would also take "inf" and "nan". "5.", ".5" and "-1.2e3"
    // pass; ".", "1e" and "12 kW" do not.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t exponent = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == exponent)
            return false;
    }
    return i == s.size();
}

// The next line of text from at, without its line end; at moves past it.
std::string_view next_line(std::string_view text, std::size_t& at)
{
    // A last line without a newline is still returned, and at then becomes the text's size, which
    // ends the caller's loop.
    const std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The pieces of a record's line less the "^" and the empty piece after its last "|"; false when
// the line does not end so.
bool record_cells(std::string_view line, std::vector<std::string_view>& cells)
{
    cells = split(line);
    // "12|AM|^|" splits into "12", "AM", "^" and "", and leaves two cells. At least three pieces
    // are needed, so a bare "^|" is no record.
    if (cells.size() < 3 || cells.back() != "" || cells[cells.size() - 2] != "^")
        return false;
    cells.resize(cells.size() - 2);
    return true;
}

std::string counts_text(const std::vector<std::vector<std::string>>& forms)
{
    std::string s;
    // Forms of 10, 12 and 14 columns give "10, 12 or 14"; a single form gives just its count.
    for (std::size_t i = 0; i < forms.size(); ++i)
        s += (i == 0 ? "" : i + 1 == forms.size() ? " or " : ", ") + std::to_string(forms[i].size());
    return s;
}

// Whether a line's cells are a header: every one a column's name (a letter, then letters, digits
// or underscores), at least one of them a name the table is known to have. No record of the
// tables holds only such words, since each begins or ends with a key or a date.
bool is_header(const std::vector<std::string_view>& cells, const table_layout& layout)
{
    bool known = false;
    for (std::string_view c : cells) {
        // The cast is needed because isalpha is undefined for a negative char, which a byte above
        // 0x7F can be. One empty cell is enough to make the line a record.
        if (c.empty() || !std::isalpha(static_cast<unsigned char>(c[0])))
            return false;
        for (char ch : c)
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_')
                return false;
        // One known name in any of the forms is enough, so a dump may carry extra columns or a
        // different order and still be taken as having a header.
        for (const auto& form : layout.forms)
            known = known || std::find(form.begin(), form.end(), c) != form.end();
    }
    return known;
}

} // namespace

std::string problem::text() const
{
    std::string s = file;
    if (line > 0)
        s += ":" + std::to_string(line);
    s += ": ";
    if (!column.empty())
        s += column + ": ";
    return s + message;
}

// Needs names_ to be set, which the reader does before it hands out a row. If a header repeats a
// name, the first such column is used.
std::optional<std::size_t> row::index_of(const char* column) const
{
    const auto found = std::find(names_->begin(), names_->end(), column);
    if (found == names_->end())
        return std::nullopt;
    return static_cast<std::size_t>(found - names_->begin());
}

std::string_view row::text(const char* column) const
{
    const std::optional<std::size_t> i = index_of(column);
    // A bad line is bound to the first form and may have fewer cells than names, so the position
    // is checked against the cells too. A missing column and a blank cell look alike to the
    // caller. The view points into the table's text.
    return i && *i < cells_.size() ? trimmed(cells_[*i]) : std::string_view();
}

std::string row::column_name(const char* column) const
{
    const std::optional<std::size_t> i = index_of(column);
    // Counted from 1, so index 3 reads "column 4". A column that the form lacks has no position
    // and is shown by name alone.
    return i ? "column " + std::to_string(*i + 1) + " (" + column + ")" : std::string("(") + column + ")";
}

std::optional<double> row::number(const char* column) const
{
    std::string_view cell = text(column);
    if (cell.empty())
        return std::nullopt;
    if (!is_decimal(cell))
        throw cell_error{column_name(column), quoted(cell) + " is not a number"};
    // from_chars takes a leading '-' but not a '+'. is_decimal has already made sure that a digit
    // or a point follows the sign.
    if (cell.front() == '+')
        cell.remove_prefix(1);
    double v = 0.0;
    std::from_chars(cell.data(), cell.data() + cell.size(), v);
    return v;
}

double row::required_number(const char* column) const
{
    const std::optional<double> v = number(column);
    if (!v)
        throw cell_error{column_name(column), "no value"};
    return *v;
}

std::optional<long> row::whole(const char* column) const
{
    const std::string_view cell = text(column);
    if (cell.empty())
        return std::nullopt;
    long v = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // The whole cell must be used up, so "12a" and "5.0" are refused, as is a value too large for
    // long. A leading '+' is refused as well, though number accepts one.
    if (ec != std::errc() || end != cell.data() + cell.size())
        throw cell_error{column_name(column), quoted(cell) + " is not a whole number"};
    return v;
}

long row::required_whole(const char* column) const
{
    const std::optional<long> v = whole(column);
    if (!v)
        throw cell_error{column_name(column), "no value"};
    return *v;
}

std::optional<long> row::key(const char* column) const
{
    try {
        return whole(column);
    } catch (const cell_error&) {
        return std::nullopt;
    }
}

// Keeps a reference to the layout and a view of the text, copying neither, so both must outlive
// the reader. The first line alone decides between a header and the layout's own forms.
table_reader::table_reader(const table_layout& layout, std::string file_name, std::string_view text)
    : layout_(layout), file_(std::move(file_name)), text_(text)
{
    std::size_t at = 0;
    const std::string_view first = next_line(text_, at);
    std::vector<std::string_view> names;
    const bool header = record_cells(first, names) && is_header(names, layout_);
    if (!header) {
        for (const std::vector<const char*>& form : layout_.forms)
            forms_.emplace_back(form.begin(), form.end());
        return;
    }
    has_header_ = true;
    start_ = at;
    // Line numbers count from the top of the file, so the first line after the header is 2.
    first_line_ = 2;
    std::vector<std::string> bound;
    for (std::string_view n : names)
        bound.emplace_back(trimmed(n));
    // Stops at the first needed column that is missing. Construction does not throw: the reason is
    // kept in unreadable_, which the caller has to look at.
    for (const char* needed : layout_.needed)
        if (std::find(bound.begin(), bound.end(), needed) == bound.end()) {
            unreadable_ = "its header line names no '" + std::string(needed) +
                          "' column: a table whose columns are not known, unread";
            break;
        }
    // Added even when the table is unreadable, so that columns() still has a first form to return.
    forms_.push_back(std::move(bound));
}

void table_reader::read(const std::function<void(const row&)>& each, std::vector<problem>& problems,
                        const std::function<void(const row&)>& bad_line)
{
    // Returns without adding a problem, so a caller that does not ask unreadable() would see an
    // empty table.
    if (!unreadable_.empty())
        return;
    // One row serves for all the lines, and its cells are overwritten each time. A callback must
    // copy what it wants to keep.
    row r;
    std::size_t at = start_;
    // Blank lines are skipped below but still counted, so the numbers agree with what an editor
    // shows.
    for (long line = first_line_; at < text_.size(); ++line) {
        const std::string_view text = next_line(text_, at);
        if (trimmed(text).empty())
            continue;
        r.line_ = line;
        const bool ended = record_cells(text, r.cells_);
        if (!ended)
            r.cells_ = split(text);
        // Bound before the form is looked for, because bad_line reads its keys by column name even
        // when no form fits.
        r.names_ = &forms_.front();
        // The count of cells is the only thing that picks the form, so of two forms with equal
        // counts the first is used. With a header there is just one form, and every record must
        // have as many fields as it.
        const auto form = std::find_if(forms_.begin(), forms_.end(),
                                       [&](const auto& f) { return f.size() == r.cells_.size(); });
        if (!ended || form == forms_.end()) {
            problems.push_back(
                {file_, line, "",
                 !ended ? "the record does not end in '|^|'"
                        : std::to_string(r.cells_.size()) + " fields where " + layout_.name +
                              " has " + counts_text(forms_)});
            bad_line(r);
            continue;
        }
        // Points into forms_, which does not change while reading, so the pointer stays good
        // during the callback.
        r.names_ = &*form;
        each(r);
    }
}

std::string utf8_from_windows_1252(std::string_view text)
{
    // 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
    static const char16_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const unsigned char b = static_cast<unsigned char>(ch);
        unsigned code = b;
        // From 0xA0 up, as below 0x80, the byte is already the character's code, so only the 32
        // between go through the table.
        if (b >= 0x80 && b < 0xA0)
            code = high[b - 0x80] ? high[b - 0x80] : 0xFFFD;
        // Three lengths are enough, since no code here exceeds 0xFFFD. Byte 0xE9 becomes C3 A9;
        // byte 0x80 is looked up as 0x20AC and becomes E2 82 AC.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

} // namespace records
