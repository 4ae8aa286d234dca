/*
 * Connects the family level type to the game by registering its builder and solver, and can load
 * its art and catalogue ahead of time.
 */
#include "faces/family/family_registration.h"

#include <memory>

#include "faces/family/family_art.h"
#include "faces/family/family_catalogue.h"
#include "faces/family/family_level_builder.h"
#include "faces/family/family_solver.h"
#include "game/art/game_art.h"
#include "game/seam/level_types.h"

namespace faces {

void RegisterFamilyLevels() {
  LevelBuilders::Register(kFamilyBuilderName, [](const nlohmann::json& record, engine::Transform* parent) {
    return BuildFamilyLevel(record, parent);
  });
  LevelSolvers::Register(std::make_unique<FamilySolver>());
}

void PreloadFamilyLevels() {
  if (!art::Installed()) return;
  family_art::Preload();
  // The result is not used; the call is made to load the catalogue now.
  family_catalogue::Get();
}

}  // namespace faces
