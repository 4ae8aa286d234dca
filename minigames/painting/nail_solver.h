#pragma once
// Teaches the bot the nails: it strokes each unfinished nail upwards from its
// middle, far enough to fill it in one stroke.
#include "game/seam/level_solver.h"

namespace nails {

class NailSolver : public LevelSolver {
 public:
  static constexpr float kStrokePixels = 130;  // progress 1.3: done before the release
  static constexpr int kStrokeFrames = 9;
  static constexpr int kPasses = 3;

  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace nails
