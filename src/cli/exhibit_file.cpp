// One path for every exhibit's file, so that -o, -o - and a FIFO behave alike whatever is drawn.
#include "cli/exhibit_file.h"

#include "cli/exhibit_date.h"
#include "cli/shown_text.h"
#include "fileio/atomic_file.h"
#include "version.h"

#include <cstdlib>
#include <ctime>

namespace cli {

plot::exhibit exhibit_about(const std::string& station)
{
    return plot::exhibit{"varnok " VARNOK_VERSION,
                         exhibit_date(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)), station};
}

int write_exhibit_svg(const std::optional<std::string>& output_file, const std::string& svg, sink& out,
                      sink& err)
{
    if (!output_file || *output_file == "-") {
        out.write(svg);
        return 0;
    }
    std::string error;
    if (fileio::write_file_atomically(*output_file, svg, error, fileio::fifo_without_reader::waits))
        return 0;
    err.write("varnok: " + printable(error) + "\n");
    return 1;
}

} // namespace cli
