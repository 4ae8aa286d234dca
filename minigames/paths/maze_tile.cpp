/*
 * Finds where a slide ends by giving SlideEnd the maze's size and a test for NoGo tiles.
 */
#include "minigames/paths/maze_tile.h"

#include "minigames/paths/maze.h"

namespace minigames {

MazeTile::GridPosition MazeTile::Move(int right, int up) const {
  if (!maze) return gridPosition;
  return SlideEnd(maze->columns, maze->rows, gridPosition, right, up, [this](GridPosition p) {
    // A square without a tile does not count as blocked.
    const MazeTile* tile = maze->Tile(p);
    return tile && tile->NoGo;
  });
}

}  // namespace minigames
