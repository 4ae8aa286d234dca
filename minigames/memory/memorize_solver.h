#pragma once
// The bot plays remember the order as a player would: while the row shows it
// notes which slot each face covers, and once the faces have slid away it
// drags each one back there. Losing on purpose, it swaps two of them.
#include "game/seam/level_solver.h"

namespace minigames {

class MemorizeSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
