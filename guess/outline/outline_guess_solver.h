#pragma once
// Teaches the autoplay bot the outline guess: it drags the face that makes
// the shadow onto the silhouette. Wrong faces only go back, so the level has
// no loss to play for; asked to lose, it first tries a wrong face, then wins.
#include "game/seam/level_solver.h"

namespace guess {

class OutlineGuessSolver : public LevelSolver {
 public:
  static constexpr int kDragFrames = 16;

  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace guess
