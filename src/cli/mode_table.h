// The table of the command line's runs: for each, when the options choose it and the rules of
// what it requires and refuses beside it, each with its reason; and the rules of every run. The
// checks read the table, so that each message is written once. A new kind of run is a row of the
// table (and its mode in cli/options.h, its case in cli.cpp).
#pragma once

#include "cli/option_table.h"

namespace cli {

// The run the options ask for; throws usage_error with the reason of the first rule they break.
mode mode_of(const given_options& given);

} // namespace cli
