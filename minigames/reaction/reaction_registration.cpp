#include "minigames/reaction/reaction_registration.h"

#include <memory>

#include "game/art/game_art.h"
#include "game/seam/level_types.h"
#include "minigames/common/face_figure.h"
#include "minigames/reaction/reaction_art.h"
#include "minigames/reaction/reaction_solvers.h"
#include "minigames/reaction/stop_level_builder.h"
#include "minigames/reaction/swipe_level_builder.h"
#include "minigames/reaction/tap_level_builder.h"

namespace minigames {

void RegisterReactionLevels() {
  LevelBuilders::Register(kTapBuilderName, BuildTapLevel);
  LevelBuilders::Register(kSwipeBuilderName, BuildSwipeLevel);
  LevelBuilders::Register(kStopBuilderName, BuildStopLevel);
  LevelSolvers::Register(std::make_unique<TapSolver>());
  LevelSolvers::Register(std::make_unique<SwipeSolver>());
  LevelSolvers::Register(std::make_unique<StopSolver>());
}

void PreloadReactionLevels() {
  if (!art::Installed()) return;
  PreloadFaceFigures();
  // The burst appears only when a face is hit, in the middle of play, so it
  // is made now. Its size is the one reaction_art::Burst draws it at.
  constexpr float kBurstSize = 2.6f;
  reaction_art::Sprite(reaction_art::kBurst, {kBurstSize, kBurstSize});
}

}  // namespace minigames
