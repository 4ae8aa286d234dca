#pragma once
// Every level type of the game, in one place: the launch, the benchmarks and
// the tools register and preload the same list, so a new type is added once.
#include <span>

namespace parents {

// Each level type's builder and solver (and the developer's test level).
void RegisterLevelTypes();
// Each level type's art preload, one step per type (the art must be installed).
std::span<void (*const)()> LevelTypePreloads();
// All the steps at once.
void PreloadLevelTypes();

}  // namespace parents
