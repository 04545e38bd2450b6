// What the readers of CSV files (stations, surveys) share: a cell's text without its blanks, a
// header cell that names a column, a file's text made safe to show in a message, and an input
// file that closes itself.
#pragma once

#include <cstdio>
#include <string>

namespace cli {

// The text without the blanks and tabs around it.
std::string trimmed(const std::string& text);

// A file's text as a message may show it: control bytes (a NUL, an escape sequence that a
// terminal would act on) written as \xNN.
std::string printable(const std::string& text);

// Whether a header cell names the column, in any case and with blanks around it.
bool names_column(const std::string& cell, const char* name);

// An input file, or standard input for "-", closed on leaving if it was opened here.
struct input_file {
    std::FILE* file;
    bool owned;
    explicit input_file(const char* path);
    ~input_file();
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    bool is_standard_input() const { return !owned; }
};

} // namespace cli
