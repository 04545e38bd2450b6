// A command line file that includes app/station.h: the build must refuse it, since the command line and the screen program are two faces side by side.
#include "app/station.h"
