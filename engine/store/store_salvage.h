#pragma once
// What can still be read from a store file that was found damaged and moved
// aside, so a corrupt save costs the player as little progress as possible.
#include <filesystem>
#include <vector>

#include "engine/store/store_value.h"

namespace engine::store_salvage {

// The store entries that read back cleanly, in table order, up to the first
// damaged row; none when the file is not a store at all. Reads a scratch copy,
// so the file and its journals are left exactly as they are. Never throws.
std::vector<StoreEntry> ReadableEntries(const std::filesystem::path& file);

}  // namespace engine::store_salvage
