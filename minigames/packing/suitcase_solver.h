#pragma once
// The bot packs the suitcase: it drags each item from where it lies to its
// authored slot, in order, and holds still a moment before letting go so the
// suitcase has measured it. Packing cannot lose, so the bot always packs.
#include "game/seam/level_solver.h"

namespace minigames {

class SuitcaseSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
