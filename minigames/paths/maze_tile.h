#pragma once
#include "engine/core/behaviour.h"
#include "minigames/paths/maze_map.h"

namespace minigames {

class Maze;

// One tile of a maze: a wall, a goal or open floor.
class MazeTile : public engine::Behaviour {
 public:
  using GridPosition = minigames::GridPosition;

  bool NoGo = false;
  bool WinTile = false;
  GridPosition gridPosition;
  Maze* maze = nullptr;  // the maze this tile belongs to

  // Where a slide from this tile in direction (right, up) ends; right and up
  // are -1, 0 or +1.
  GridPosition Move(int right, int up) const;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace minigames
