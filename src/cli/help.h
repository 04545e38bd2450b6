// The command line's --help, made from the option table.
#pragma once

#include <string>

namespace cli {

// The help text, every option's entry from its row and the numbers from the core.
std::string help_text();

} // namespace cli
