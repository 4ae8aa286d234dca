#pragma once
// Teaches the bot to shave: it holds the razor on the beard and runs it down
// and up across the beard, column by column, until the level is won.
#include "game/seam/level_solver.h"

namespace painting {

class ShaveSolver : public LevelSolver {
 public:
  static constexpr float kColumnSpacing = 0.5f;
  static constexpr float kStep = 0.3f;
  static constexpr int kMaxTicks = 2000;

  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace painting
