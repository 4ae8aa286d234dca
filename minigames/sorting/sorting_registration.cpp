/*
 * Connects the two level types to the game by registering their builders and solvers.
 */
#include "minigames/sorting/sorting_registration.h"

#include <memory>

#include "game/art/game_art.h"
#include "game/seam/level_types.h"
#include "minigames/common/face_figure.h"
#include "minigames/sorting/selector_level_builder.h"
#include "minigames/sorting/selector_solver.h"
#include "minigames/sorting/sort_level_builder.h"
#include "minigames/sorting/sort_solver.h"

namespace minigames {

// Each name is the "builder" value that a record uses to choose its level type.
void RegisterSortingLevels() {
  LevelBuilders::Register(kSelectorBuilderName, BuildSelectorLevel);
  LevelBuilders::Register(kSortBuilderName, BuildSortLevel);
  LevelSolvers::Register(std::make_unique<SelectorSolver>());
  LevelSolvers::Register(std::make_unique<SortSolver>());
}

// Without installed art the preload is skipped.
void PreloadSortingLevels() {
  if (!art::Installed()) return;
  PreloadFaceFigures();
}

}  // namespace minigames
