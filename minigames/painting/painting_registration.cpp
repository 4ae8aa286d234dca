#include "minigames/painting/painting_registration.h"

#include <memory>

#include "game/seam/level_solver.h"
#include "game/seam/level_types.h"
#include "minigames/painting/painting_level_builder.h"
#include "minigames/painting/nail_solver.h"
#include "minigames/painting/painting_solver.h"
#include "minigames/painting/shave_level_builder.h"
#include "minigames/painting/shave_solver.h"

namespace painting {

void RegisterPaintingLevels() {
  LevelBuilders::Register(kCleanPictureBuilder, BuildCleanPictureLevel);
  LevelBuilders::Register(kMakeUpBuilder, BuildMakeUpLevel);
  LevelBuilders::Register(kShaveBuilder, BuildShaveLevel);
  LevelSolvers::Register(std::make_unique<PaintingSolver>());
  LevelSolvers::Register(std::make_unique<ShaveSolver>());
  LevelSolvers::Register(std::make_unique<nails::NailSolver>());
}

}  // namespace painting
