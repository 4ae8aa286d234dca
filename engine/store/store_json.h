#pragma once
#include <string>
#include <vector>

#include "engine/store/store_value.h"

namespace engine {

// One JSON object, keys in the given order, pretty-printed for reading in a terminal.
// Floats print with the fewest digits that read back as the same float (0.1f is 0.1, 2.f is 2.0);
// NaN and infinities, which JSON lacks, print as null. Bytes that are not UTF-8 become U+FFFD.
std::string EntriesToJson(const std::vector<StoreEntry>& entries);

}  // namespace engine
