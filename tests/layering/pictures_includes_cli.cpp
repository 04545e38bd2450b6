// A pictures file that includes cli/options.h: the build must refuse it, since an exhibit takes typed values, not options.
#include "cli/options.h"
