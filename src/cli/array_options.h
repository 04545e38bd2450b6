// The values of a directional array's own options that are no quantity of the table: the
// augmentations of --augment AZ:SPAN:FIELD[,...] and the class of --class A|B|C|D.
#pragma once

#include "antenna/station_classes.h"
#include "array/augmentation.h"

#include <vector>

namespace cli {

// The augmentations as given, each sound (array::fault); throws value_error naming the first
// that is not, or one given twice at the same central azimuth.
std::vector<array::augmentation> read_augmentations(const char* text);

// A, B, C or D in any case: B and D share their minimum (73.189(b)(2)); throws value_error.
antenna::station_class read_station_class(const char* text);

} // namespace cli
