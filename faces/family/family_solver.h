#pragma once
// Teaches the autoplay bot the family puzzle: it drags the right father and
// mother onto each child slot, the lowest row first, or for a planned loss a
// pair whose child is not the answer. It reads the level's own record to
// know the answer, and plays only through the finger.
#include <string>
#include <vector>

#include "faces/model/family_level.h"
#include "faces/model/level_generator.h"
#include "game/seam/level_solver.h"

namespace faces {

// One drag: from the face `parent` onto the face `slot` (level face ids).
struct FamilyDrag {
  std::string parent;
  std::string slot;
  bool operator==(const FamilyDrag&) const = default;
};

// The drags that win the level, slot by slot in row order.
std::vector<FamilyDrag> WinningDrags(const FamilyLevel& level);
// Drags that end the level with a child other than the answer; empty when
// the level has no such pair.
std::vector<FamilyDrag> LosingDrags(const FamilyLevel& level, const LevelGenerator& generator);

class FamilySolver : public LevelSolver {
 public:
  static constexpr int kDragFrames = 14;

  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace faces
