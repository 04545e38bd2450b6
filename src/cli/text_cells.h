// A file's text (a call sign, a radial's label, a column's name) as CSV and JSON write it, the
// same for the stations' carried cells and the survey's labels.
#pragma once

#include "text/encoded_text.h"

#include <string>

namespace cli {

// The cell as CSV writes it: quoted, its quotes doubled, when it holds a comma, a quote or a line
// end; else as it is.
std::string csv_cell(const std::string& cell);

// A JSON string of the text: quotes, backslashes and controls escaped. JSON is UTF-8, so a byte
// that starts no well-formed character (a file written in Latin-1, as older spreadsheets do) is
// taken as the Latin-1 character it stands for there.
using text::json_string;

} // namespace cli
