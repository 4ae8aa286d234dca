#pragma once
// Teaches the autoplay bot the word trace: it presses the word's first
// letter and slides to each next one through the circle's middle (never over
// another tile), then lifts. A wrong word only clears the selection, so the
// level has no loss to play for; asked to lose, it plays to win.
#include <vector>

#include "game/seam/level_solver.h"

class GuessWordMiniGame;
class Letter;

namespace guess {

// The tiles that spell the word, in order (a doubled letter takes two tiles).
std::vector<const Letter*> TilesToTrace(const GuessWordMiniGame& game);

class WordTraceSolver : public LevelSolver {
 public:
  static constexpr int kStepFrames = 6;

  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace guess
