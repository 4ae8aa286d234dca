#pragma once
// Teaches the autoplay bot the image guess: it taps the right answer, or a
// wrong one to lose. A level with no answer of the asked kind gets the other.
#include "game/seam/level_solver.h"

class GuessImageController;

namespace guess {

// True for the left button, false for the right.
bool ImageGuessPressesLeft(const GuessImageController& controller, bool lose);

class ImageGuessSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace guess
