/*
 * Puts the pop and pin puzzles into the level registries, each as a builder under the name that a
 * record's "builder" field holds plus a solver for the bot, and preloads the face figures once art
 * is installed.
 */
#include "minigames/physics/physics_registration.h"

#include <memory>

#include "game/art/game_art.h"
#include "game/seam/level_types.h"
#include "minigames/common/face_figure.h"
#include "minigames/physics/pin_level_builder.h"
#include "minigames/physics/pin_solver.h"
#include "minigames/physics/pop_level_builder.h"
#include "minigames/physics/pop_solver.h"

namespace minigames {

void RegisterPhysicsLevels() {
  LevelBuilders::Register(kPopBuilderName, BuildPopLevel);
  LevelSolvers::Register(std::make_unique<PopSolver>());
  LevelBuilders::Register(kPinBuilderName, BuildPinLevel);
  LevelSolvers::Register(std::make_unique<PinSolver>());
}

void PreloadPhysicsLevels() {
  if (!art::Installed()) return;
  PreloadFaceFigures();
}

}  // namespace minigames
