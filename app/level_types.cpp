/*
 * Gathers the level types in one place: one function registers them, and the others hand out or
 * run their art preloads. Registration has to come before the level data is read, while the
 * preloads need the sprite library installed, so the two are separate calls.
 */
#include "app/level_types.h"

#include "faces/family/family_registration.h"
#include "game/flow/test_level.h"
#include "guess/guess_registration.h"
#include "minigames/differences/differences_registration.h"
#include "minigames/memory/memory_registration.h"
#include "minigames/packing/packing_registration.h"
#include "minigames/painting/painting_registration.h"
#include "minigames/paths/paths_registration.h"
#include "minigames/physics/physics_registration.h"
#include "minigames/reaction/reaction_registration.h"
#include "minigames/sorting/sorting_registration.h"

namespace parents {

void RegisterLevelTypes() {
  test_level::Register();
  faces::RegisterFamilyLevels();
  guess::RegisterGuessLevels();
  minigames::RegisterPathLevels();
  minigames::RegisterPhysicsLevels();
  minigames::RegisterMemoryLevels();
  minigames::RegisterPackingLevels();
  minigames::RegisterSortingLevels();
  minigames::RegisterDifferencesLevels();
  minigames::RegisterReactionLevels();
  painting::RegisterPaintingLevels();
}

std::span<void (*const)()> LevelTypePreloads() {
  // Static because the returned span only points at this array; a plain local would be gone before
  // the caller walked it. StagedPreload indexes it by position, one entry a frame.
  static constexpr void (*kSteps[])() = {
      faces::PreloadFamilyLevels,         guess::PreloadGuessLevels,          minigames::PreloadPathLevels,
      minigames::PreloadPhysicsLevels,    minigames::PreloadMemoryLevels,     minigames::PreloadSortingLevels,
      minigames::PreloadDifferencesLevels, minigames::PreloadReactionLevels, painting::PreloadPaintingLevels,
  };
  return kSteps;
}

void PreloadLevelTypes() {
  for (auto step : LevelTypePreloads()) step();
}

}  // namespace parents
