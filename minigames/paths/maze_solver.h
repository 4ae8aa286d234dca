#pragma once
// The bot's way through a maze: the fewest swipes, found breadth first over
// the map, each swiped from the figure through the real input path. A maze
// cannot be lost, so the bot always plays it to the goal.
#include "game/seam/level_solver.h"

namespace minigames {

class Maze;

Maze* FindMaze(const engine::GameObject& level);

class MazeSolver : public LevelSolver {
 public:
  bool Handles(const engine::GameObject& level) const override;
  engine::Routine Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) override;
};

}  // namespace minigames
