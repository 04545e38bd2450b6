// A pictures file that includes console/console.h: the build must refuse it, since an exhibit draws nothing on the screen.
#include "console/console.h"
