// The schema's reader: a file opened, its header's columns found by their names, its cells read.
#include "cli/csv_schema.h"

#include "cli/shown_text.h"
#include "cli/usage_error.h"

#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace cli {
namespace {

// Whether path is this process's standard input and that a stream (a pipe, a terminal, a
// socket), which a second reader would take records from. A regular file redirected to standard
// input is read anew by its name, and taking it so steals nothing.
bool is_standard_input_stream(const std::string& path)
{
    struct stat in, named;
    if (fstat(0, &in) != 0 || stat(path.c_str(), &named) != 0)
        return false;
    return in.st_dev == named.st_dev && in.st_ino == named.st_ino && !S_ISREG(in.st_mode);
}

} // namespace

const file_column& file_schema::column(const char* name) const
{
    for (const file_column& c : columns)
        if (std::strcmp(c.name, name) == 0)
            return c;
    throw std::logic_error(std::string("no column '") + name + "' in the schema of " + option);
}

void refuse_nul(const std::string& text, const char* column, nul_naming naming)
{
    if (text.find('\0') == std::string::npos)
        return;
    if (naming == nul_naming::column)
        throw value_error{std::string(column) + ": a NUL byte in the cell"};
    throw value_error{std::string(column) + " '" + printable_cut(text) + "': a NUL byte in the cell"};
}

std::string named_file_path(const std::string& naming_path, const std::string& named, const char* column)
{
    if (named == "-")
        throw value_error{std::string(column) +
                          " '-': a file named in a file is read by its name, never from standard "
                          "input"};
    const std::size_t slash = naming_path.rfind('/');
    const bool absolute = !named.empty() && named.front() == '/';
    const std::string path = absolute || slash == std::string::npos || naming_path == "-"
                                 ? named
                                 : naming_path.substr(0, slash + 1) + named;
    if (is_standard_input_stream(path))
        throw value_error{std::string(column) + " '" + printable_cut(named) +
                          "': this is standard input, which a file named in a file never is"};
    return path;
}

schema_reader::schema_reader(const file_schema& schema, const std::string& path, bool check_columns)
    : schema_(schema), path_(path), in_(path.c_str()),
      name_(in_.is_standard_input() ? "standard input" : printable_cut(path)), reader_(in_.file)
{
    const std::string opened = std::string(schema.option) + " " + printable_cut(path);
    if (!in_.file)
        throw usage_error(opened + ": " + std::strerror(in_.open_error));
    if (schema.header_optional) {
        for (std::size_t i = 0; i < schema.columns.size(); ++i)
            index_.push_back(i);
        first_pending_ = reader_.next(record_) &&
                         !(!record_.empty() && names_column(record_[0], schema.columns[0].name));
        return;
    }
    where_ = reader_.header(header_, opened, name_, schema.needs);
    for (const file_column& c : schema.columns)
        index_.push_back(column_index(header_, where_, c.name));
    if (check_columns)
        for (const file_column& c : schema.columns)
            if (c.required && !has(c.name))
                refuse_missing(c.name);
}

std::size_t schema_reader::index(const char* column) const
{
    const file_column& c = schema_.column(column);
    return index_[static_cast<std::size_t>(&c - schema_.columns.data())];
}

bool schema_reader::has(const char* column) const
{
    return schema_.header_optional || index(column) < header_cells();
}

void schema_reader::refuse_missing(const char* column) const
{
    throw usage_error(where_ + ": no '" + column + "' " + schema_.missing);
}

bool schema_reader::next()
{
    if (first_pending_) {
        first_pending_ = false;
        return true;
    }
    return reader_.next(record_);
}

void schema_reader::check_record() const
{
    if (schema_.header_optional) { // its last column takes every cell after it
        if (reader_.malformed())
            throw value_error{reader_.malformed()};
        return;
    }
    cli::check_record(reader_, record_, header_cells());
}

std::string schema_reader::text(const char* column) const
{
    const std::size_t at = index(column);
    if (!schema_.column(column).rest_of_record)
        return cell_text(record_, at);
    std::string joined;
    for (std::size_t i = at; i < record_.size(); ++i)
        joined += (i > at ? "," : "") + trimmed(record_[i]);
    return joined;
}

std::string schema_reader::value_text(const char* column) const
{
    std::string t = text(column);
    refuse_nul(t, column, schema_.nul);
    return t;
}

std::optional<value_list> schema_reader::value(const char* column, const char* one_only) const
{
    const std::string t = text(column);
    if (t.empty())
        return std::nullopt;
    const file_column& c = schema_.column(column);
    refuse_nul(t, column, schema_.nul);
    try {
        const value_list v = read_values(c.q.value(), t.c_str());
        if (v.is_range())
            throw value_error{one_only};
        return v;
    } catch (const value_error& e) {
        throw value_error{std::string(column) + " '" + printable_cut(t) + "': " + e.message};
    }
}

std::string schema_reader::named_file(const char* column) const
{
    if (!schema_.column(column).names_file)
        throw std::logic_error(std::string("the column '") + column + "' names no file");
    return named_file_path(path_, text(column), column);
}

std::string schema_reader::at_line(const std::string& why) const
{
    return name_ + ":" + std::to_string(line()) + ": " + why;
}

} // namespace cli
