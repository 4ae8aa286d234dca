#pragma once
// The bot pulls the level's pins in its authored order, each with a flick
// from the ring along the pin, and lets the faces settle before the next.
// To lose it pulls the authored blunder instead: a collectable face then
// reaches the basket untouched.
#include "game/seam/level_solver.h"

namespace minigames {

class PinSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
