#pragma once
// The bot taps each difference once, on the top and the bottom picture in
// turn, a moment apart like a player spotting them. Nothing can be lost here,
// so the bot always plays to win.
#include "game/seam/level_solver.h"

namespace minigames {

class DifferencesSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
