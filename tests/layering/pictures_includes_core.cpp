// A pictures file that includes the core, as every exhibit does: this one builds, which shows the
// refusals beside it come from the layering and not from the probe's own build.
#include "antenna/evaluate.h"
