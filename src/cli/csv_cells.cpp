// The CSV readers' shared cell helpers.
#include "cli/csv_cells.h"

#include "cli/quantity_reader.h"

#include <cstring>
#include <strings.h>

namespace cli {

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool names_column(const std::string& cell, const char* name)
{
    const std::string text = trimmed(cell);
    return text.size() == std::strlen(name) && strcasecmp(text.c_str(), name) == 0;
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
      owned(std::strcmp(path, "-") != 0)
{
}

input_file::~input_file()
{
    if (owned && file)
        std::fclose(file);
}

} // namespace cli
