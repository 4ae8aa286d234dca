#pragma once
// What can still be read from a store file that was found damaged and moved
// aside, so a corrupt save costs the player as little progress as possible.
#include <filesystem>
#include <vector>

#include "engine/store/store_value.h"

namespace engine::store_salvage {

// The store entries that read back cleanly, in key order: the rows before the
// first damaged page and the rows after the last one; none when the file is
// not a store at all. A file cut short reads up to its end. Reads a scratch
// copy, so the file and its journals are left exactly as they are. Never throws.
std::vector<StoreEntry> ReadableEntries(const std::filesystem::path& file);

// Where ReadableEntries copies the file to read it; a kill can leave the copy behind.
std::filesystem::path ScratchPath(const std::filesystem::path& file);
void RemoveLeftoverScratch(const std::filesystem::path& file);

}  // namespace engine::store_salvage
