// The array's runs.
#include "cli/array_run.h"

#include "cli/directional.h"

namespace cli {

int run_array(const options& opts, sink&, sink& err)
{
    directional(opts, err);
    return 0;
}

} // namespace cli
