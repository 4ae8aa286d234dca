#pragma once
// The bot holds its finger down and sweeps the crowd row by row, a snake
// from the top row down, as a player rubbing over the faces would. Finding
// cannot lose, so the bot always plays to win.
#include "game/seam/level_solver.h"

namespace minigames {

class SelectorSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
