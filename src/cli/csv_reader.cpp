// The CSV record reader, one byte at a time from a stdio stream.
#include "cli/csv_reader.h"

#include "cli/usage_error.h"

#include <cstring>

#include <cerrno>

namespace cli {
namespace {

bool blank_record(const std::vector<std::string>& fields)
{
    if (fields.size() != 1)
        return false;
    for (char c : fields[0])
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

// A CR that ends a field's text is the first half of a CRLF line end.
void drop_cr(std::string& field)
{
    if (!field.empty() && field.back() == '\r')
        field.pop_back();
}

} // namespace

int csv_reader::get_byte()
{
    if (pending_next_ < pending_count_)
        return pending_[pending_next_++];
    errno = 0;
    int c = std::getc(in_);
    if (c == EOF && std::ferror(in_) && read_error_ == 0)
        read_error_ = errno ? errno : EIO;
    return c;
}

void csv_reader::put_back(int c)
{
    pending_[0] = c;
    pending_count_ = 1;
    pending_next_ = 0;
}

// A line ends in LF, CRLF or, as in files of old Macintosh programs, a lone CR. Past the
// longest record the input ends, for every loop of the record's reading.
int csv_reader::get()
{
    if (too_long_ || ++record_bytes_ > max_record_bytes) {
        too_long_ = true;
        return EOF;
    }
    int c = get_byte();
    if (c == '\r') {
        int after = get_byte();
        if (after != EOF)
            put_back(after);
        if (after != '\n')
            c = '\n';
    }
    if (c == '\n')
        ++line_;
    return c;
}

void csv_reader::skip_byte_order_mark()
{
    started_ = true;
    const int mark[3] = {0xEF, 0xBB, 0xBF};
    while (pending_count_ < 3) {
        int c = get_byte();
        if (c == EOF)
            break;
        pending_[pending_count_++] = c;
        pending_next_ = pending_count_;
        if (c != mark[pending_count_ - 1])
            break;
    }
    pending_next_ = pending_count_ == 3 && pending_[2] == mark[2] ? 3 : 0;
}

// From after the opening quote to after the closing one; c is then the byte that follows it.
void csv_reader::read_quoted(std::string& field, int& c)
{
    for (;;) {
        c = get();
        if (c == EOF) {
            malformed_ = "a quoted field is not closed";
            return;
        }
        if (c == '"') {
            c = get();
            if (c != '"')
                return;
        }
        field += static_cast<char>(c);
    }
}

bool csv_reader::next(std::vector<std::string>& fields)
{
    if (!started_)
        skip_byte_order_mark();
    for (;;) {
        fields.clear();
        malformed_ = nullptr;
        record_bytes_ = 0;
        int c = get();
        if (c == EOF)
            return false;
        record_line_ = c == '\n' ? line_ - 1 : line_;
        if (c == '#') {
            while (c != '\n' && c != EOF)
                c = get();
            continue;
        }
        fields.emplace_back();
        for (;;) {
            std::string& field = fields.back();
            if (c == '"' && field.empty()) {
                read_quoted(field, c);
                if (c == '\r')
                    c = get();
                if (c != ',' && c != '\n' && c != EOF && !malformed_)
                    malformed_ = "text after a closing quote";
            }
            while (c != ',' && c != '\n' && c != EOF) {
                field += static_cast<char>(c);
                c = get();
            }
            if (c != ',')
                break;
            fields.emplace_back();
            c = get();
        }
        if (too_long_) {
            fields.clear();
            return false;
        }
        drop_cr(fields.back());
        if (!blank_record(fields) || malformed_)
            return true;
    }
}

std::string csv_reader::too_long_message()
{
    return "a record longer than " + std::to_string(max_record_bytes >> 20) +
           " MiB, not read further (a file without line ends, or a quote not closed?)";
}

std::string csv_reader::stop_message(const std::string& name) const
{
    if (read_error_)
        return name + ": " + std::strerror(read_error_);
    if (too_long_)
        return name + ":" + std::to_string(record_line_) + ": " + too_long_message();
    return "";
}

std::string csv_reader::header(std::vector<std::string>& fields, const std::string& opened,
                               const std::string& name, const char* columns_needed)
{
    if (!next(fields)) {
        if (read_error_)
            throw usage_error(opened + ": " + std::strerror(read_error_));
        if (too_long_)
            throw usage_error(stop_message(name));
        throw usage_error(name + ": no header line (it needs the columns " + columns_needed + ")");
    }
    const std::string where = name + ":" + std::to_string(record_line_);
    if (malformed_) // its quotes would hide the columns' names
        throw usage_error(where + ": the header: " + malformed_);
    return where;
}

} // namespace cli
