// A core file that includes plot/plot.h: the build must refuse it, since the core knows nothing of the pictures.
#include "plot/plot.h"
