// Records of a CSV file (RFC 4180) read one at a time: fields separated by commas, records ended
// by LF or CRLF, a field in double quotes may hold commas, line ends and doubled quotes. Blank
// lines and lines that begin with '#' are skipped; a UTF-8 byte order mark at the start (as
// spreadsheets write it) is dropped. Nothing is kept but the record being read, and a record is
// bounded: one longer than max_record_bytes (a file without line ends, such as /dev/zero, or a
// quote never closed) stops the reading there, before it fills the memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {

class csv_reader {
public:
    explicit csv_reader(std::FILE* in) : in_(in) {}

    // The next record into fields; false at the end of the input or on a read error.
    bool next(std::vector<std::string>& fields);
    // The line on which the last record began (1-based).
    long line() const { return record_line_; }
    // What was wrong with the quotes of the last record, or nullptr.
    const char* malformed() const { return malformed_; }
    // The errno of a read error, 0 while none.
    int read_error() const { return read_error_; }

    // The longest record read, line ends and quotes counted; far longer than any record of a
    // stations file or a survey, and little to hold.
    static constexpr std::size_t max_record_bytes = std::size_t(1) << 20;
    // Whether the reading stopped at a record longer than max_record_bytes, which began on line();
    // next() then returns false, as at the end of the input.
    bool too_long() const { return too_long_; }
    // What a reader says of such a record.
    static std::string too_long_message();
    // Reads the header line of the file named name into fields, and returns where it stood
    // ("NAME:LINE") for the messages about its columns. A read error (named by opened, the option
    // and its file as given: "--survey site.csv"), an over-long record, a file without a line
    // (whose message names the columns it needs: "distance and field") or a header whose quotes
    // would hide its names are a usage_error.
    std::string header(std::vector<std::string>& fields, const std::string& opened,
                       const std::string& name, const char* columns_needed);
    // Why the reading of the file named name stopped before its end ("NAME: the read error" or
    // "NAME:LINE: a record longer than ..."), or "" where it read to the end.
    std::string stop_message(const std::string& name) const;

private:
    int get();
    int get_byte();
    void put_back(int c);
    void skip_byte_order_mark();
    void read_quoted(std::string& field, int& c);

    std::FILE* in_;
    bool started_ = false;
    int pending_[3]; // bytes read ahead: the first ones, to look for a byte order mark, or the
                     // one after a carriage return
    int pending_count_ = 0;
    int pending_next_ = 0;
    long line_ = 1;
    long record_line_ = 0;
    std::size_t record_bytes_ = 0;
    bool too_long_ = false;
    const char* malformed_ = nullptr;
    int read_error_ = 0;
};

} // namespace cli
