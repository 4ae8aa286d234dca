/*
 * Makes the maze, car and path games known to the level system, each with a builder under its name
 * and a solver for the bot. Registering and preloading are separate calls, and neither uses a
 * result of the other.
 */
#include "minigames/paths/paths_registration.h"

#include <memory>

#include "game/art/game_art.h"
#include "game/seam/level_types.h"
#include "minigames/common/face_figure.h"
#include "minigames/paths/car_level_builder.h"
#include "minigames/paths/car_solver.h"
#include "minigames/paths/maze_level_builder.h"
#include "minigames/paths/maze_solver.h"
#include "minigames/paths/path_level_builder.h"
#include "minigames/paths/path_solver.h"

namespace minigames {

void RegisterPathLevels() {
  LevelBuilders::Register(kMazeBuilderName, BuildMazeLevel);
  LevelSolvers::Register(std::make_unique<MazeSolver>());
  LevelBuilders::Register(kCarBuilderName, BuildCarLevel);
  LevelSolvers::Register(std::make_unique<CarSolver>());
  LevelBuilders::Register(kPathBuilderName, BuildPathLevel);
  LevelSolvers::Register(std::make_unique<PathSolver>());
}

void PreloadPathLevels() {
  // Without installed art the face figures are not preloaded.
  if (!art::Installed()) return;
  PreloadFaceFigures();
}

}  // namespace minigames
