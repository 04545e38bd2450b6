// A core file that includes cli/options.h: the build must refuse it, since the core knows nothing of the command line.
#include "cli/options.h"
