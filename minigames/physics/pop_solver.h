#pragma once
// The bot taps the heap until it is clear: always the lowest face left, so
// the faces above fall into the gap and meet new neighbours. Popping cannot
// lose, so the bot always plays to win.
#include "game/seam/level_solver.h"

namespace minigames {

class PopSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
