// Where an SVG exhibit goes and what its caption says of its making, for the charts, the ground
// wave's picture and the survey alike.
#pragma once

#include "cli/output.h"
#include "plot/plot.h"

#include <optional>
#include <string>

namespace cli {

// The exhibit line of a picture of station (already shown safely; "" for none): varnok's
// version and the day it is made (see exhibit_date).
plot::exhibit exhibit_about(const std::string& station);

// Writes svg to output_file (omitted or "-": standard output) whole or not at all; a FIFO waits
// for its reader. 0 when written, else 1 with the reason on err.
int write_exhibit_svg(const std::optional<std::string>& output_file, const std::string& svg, sink& out,
                      sink& err);

} // namespace cli
