// The evaluation: not built yet; the field cells and the class box stay empty.
#include "antenna/antenna.h"

namespace antenna {

void calc_am() {}

} // namespace antenna
