// The CSV readers' shared cell helpers.
#include "cli/csv_cells.h"

#include "cli/quantity_reader.h"
#include "cli/usage_error.h"

#include <cerrno>
#include <cstring>
#include <strings.h>

namespace cli {

bool names_column(const std::string& cell, const char* name)
{
    const std::string text = trimmed(cell);
    return text.size() == std::strlen(name) && strcasecmp(text.c_str(), name) == 0;
}

std::size_t column_index(const std::vector<std::string>& header, const std::string& where,
                         const std::string& name)
{
    std::size_t at = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (!names_column(header[i], name.c_str()))
            continue;
        if (at != header.size())
            throw usage_error(where + ": two '" + name + "' columns in the header");
        at = i;
    }
    return at;
}

std::string cell_text(const std::vector<std::string>& record, std::size_t index)
{
    return index < record.size() ? trimmed(record[index]) : std::string();
}

void check_record(const csv_reader& reader, const std::vector<std::string>& record,
                  std::size_t header_cells)
{
    if (reader.malformed())
        throw value_error{reader.malformed()};
    for (std::size_t i = header_cells; i < record.size(); ++i)
        if (!trimmed(record[i]).empty())
            throw value_error{std::to_string(record.size()) + " cells, but the header names " +
                              std::to_string(header_cells) + " columns"};
}

input_file::input_file(const char* path)
    : file(std::strcmp(path, "-") == 0 ? stdin : std::fopen(path, "rb")),
      owned(std::strcmp(path, "-") != 0), open_error(file ? 0 : errno)
{
}

input_file::~input_file()
{
    if (owned && file)
        std::fclose(file);
}

} // namespace cli
