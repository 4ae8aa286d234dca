#pragma once
// The bot sorts as a careful player would: it gives each group the kind it
// already holds most of, then drags each face that is out of place into a
// free holder of its kind's group, first moving a stranger out to a free
// holder when that group is full. Sorting cannot lose, so the bot always
// plays to win.
#include "game/seam/level_solver.h"

namespace minigames {

class SortSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
