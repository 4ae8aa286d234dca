#pragma once
// The bot drives the car along the level's authored route, through the real
// input path; to lose it drives straight into the nearest wall instead.
#include "game/seam/level_solver.h"

namespace minigames {

class CarSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
