#pragma once
// Teaches the bot the mask games: it rubs a serpentine over the part of the
// picture that counts (the sample points' box), in one stroke, and goes over
// it again until the game is won.
#include <vector>

#include <glm/glm.hpp>

#include "game/seam/level_solver.h"

namespace painting {

// Points of a serpentine over the box lo..hi (world units), row by row from
// the top, rows `spacing` apart, a point every `step` along each row.
std::vector<glm::vec2> Serpentine(glm::vec2 lo, glm::vec2 hi, float spacing, float step);

class PaintingSolver : public LevelSolver {
 public:
  static constexpr float kRowSpacing = 0.42f;
  static constexpr float kStep = 0.34f;  // world units per frame: a brisk rub
  static constexpr int kMaxPasses = 4;

  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace painting
