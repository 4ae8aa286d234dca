#pragma once
// Every level type of the game, in one place: the launch, the benchmarks and
// the tools register and preload the same list, so a new type is added once.
namespace parents {

// Each level type's builder and solver (and the developer's test level).
void RegisterLevelTypes();
// Each level type's art, rasterised before the first scene (the art must be installed).
void PreloadLevelTypes();

}  // namespace parents
