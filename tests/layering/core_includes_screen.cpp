// A core file that includes app/station.h: the build must refuse it, since the core knows nothing of the screen.
#include "app/station.h"
