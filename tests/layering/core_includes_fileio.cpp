// A core file that includes fileio/atomic_file.h: the build must refuse it, since the core writes no files.
#include "fileio/atomic_file.h"
