#pragma once
// The bot's way along a path: every frame it looks ahead, walking the
// follower and the obstacles forward as the game would, and holds the finger
// down only while walking on meets an obstacle no sooner than waiting would.
// To lose, it walks to where an obstacle crosses the path and waits there.
#include <vector>

#include "game/seam/level_solver.h"
#include "minigames/paths/path_walker.h"

namespace minigames {

// Seconds until the follower, walking (or standing) from now on, comes
// within `clearance` of an obstacle; `horizon` when it never does.
float TimeToContact(PathWalker follower, std::vector<PathWalker> obstacles, bool walking, float clearance,
                    float horizon, float dt);

class PathSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
