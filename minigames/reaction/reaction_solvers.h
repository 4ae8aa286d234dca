#pragma once
// The bot's play of the reaction games, through the finger like a player:
// it taps each face once it has popped in, swipes each face towards the
// zone showing the same face (the first one the other way when it is to
// lose), and taps when the cycling face matches the target. Tapping and
// stopping cannot lose, so those two always play to win.
#include "game/seam/level_solver.h"

namespace minigames {

class TapSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

class SwipeSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

class StopSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
