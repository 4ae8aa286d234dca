/*
 * Makes the two memory games known to the level system, each as a builder under its name and a
 * solver for the bot, and loads their art ahead of play.
 */
#include "minigames/memory/memory_registration.h"

#include <memory>

#include "game/art/game_art.h"
#include "game/seam/level_types.h"
#include "minigames/common/face_figure.h"
#include "minigames/memory/memorize_level_builder.h"
#include "minigames/memory/memorize_solver.h"
#include "minigames/memory/memory_art.h"
#include "minigames/memory/pexeso_level_builder.h"
#include "minigames/memory/pexeso_solver.h"

namespace minigames {

void RegisterMemoryLevels() {
  LevelBuilders::Register(kPexesoBuilderName, BuildPexesoLevel);
  LevelBuilders::Register(kMemorizeBuilderName, BuildMemorizeLevel);
  LevelSolvers::Register(std::make_unique<PexesoSolver>());
  LevelSolvers::Register(std::make_unique<MemorizeSolver>());
}

void PreloadMemoryLevels() {
  // Without an art library there is nothing to load.
  if (!art::Installed()) return;
  PreloadFaceFigures();
  memory_art::Preload();
}

}  // namespace minigames
