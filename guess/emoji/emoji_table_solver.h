#pragma once
// Teaches the autoplay bot the table-driven emoji mix: once the buttons are
// in, it connects the author's right pair, or another pair to lose.
#include "game/seam/level_solver.h"

namespace guess {

class EmojiTableSolver : public LevelSolver {
 public:
  static constexpr int kDragFrames = 12;

  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace guess
