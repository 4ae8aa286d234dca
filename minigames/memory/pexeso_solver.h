#pragma once
// The bot plays pairs as a player would: it remembers every face it has
// seen turned up, takes a pair it knows, and otherwise turns an unseen card
// (and a second one when the first matches nothing it remembers). Pairs has
// no losing, so the bot always plays to win.
#include "game/seam/level_solver.h"

namespace minigames {

class PexesoSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
