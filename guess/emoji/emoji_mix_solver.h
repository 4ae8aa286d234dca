#pragma once
// Teaches the autoplay bot the emoji mix: once the buttons are in, it drags a
// line from the target's top source and then from its bottom source onto the
// question; to lose, from two parents that are not that pair.
#include <optional>
#include <utility>

#include "game/seam/level_solver.h"

namespace Velmora {
class GuessEmojiController;
}

namespace guess {

// The two parents (button indices) to connect, in order; none when the level
// has no pair that plays as asked (a losing pair in a two-parent pool).
std::optional<std::pair<int, int>> EmojiMixPair(const Velmora::GuessEmojiController& controller, bool lose);

class EmojiMixSolver : public LevelSolver {
 public:
  static constexpr int kDragFrames = 12;

  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace guess
