// A screen file that includes cli/options.h: the build must refuse it, since the screen program and the command line are two faces side by side.
#include "cli/options.h"
