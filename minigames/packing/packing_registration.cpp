/*
 * Adds the suitcase builder under its record name and a solver for the bot, which LevelSolvers is
 * given to own.
 */
#include "minigames/packing/packing_registration.h"

#include <memory>

#include "game/seam/level_types.h"
#include "minigames/packing/suitcase_level_builder.h"
#include "minigames/packing/suitcase_solver.h"

namespace minigames {

void RegisterPackingLevels() {
  LevelBuilders::Register(kSuitcaseBuilderName, BuildSuitcaseLevel);
  LevelSolvers::Register(std::make_unique<SuitcaseSolver>());
}

}  // namespace minigames
