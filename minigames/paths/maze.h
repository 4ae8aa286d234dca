#pragma once
// The maze of one level: builds its tiles from the map chosen by
// "maze_level" and ends the level when the figure reaches a goal.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "minigames/paths/maze_map.h"

namespace minigames {

class MazeTile;
class MazePlayer;

inline constexpr const char* kMazeLevelKey = "maze_level";

class Maze : public engine::Behaviour {
 public:
  std::vector<MazeMap> levels;          // authored maps, cycled by "maze_level"
  std::vector<std::string> names;       // their files, for log lines
  float tileSize = 1;                   // world units; the tile drawing's bounds, fitted to each map
  engine::GameObject* Arrow = nullptr;  // marks the goal
  engine::GameObject* board = nullptr;  // the tray under the tiles
  MazePlayer* player = nullptr;

  int columns = 0;
  int rows = 0;
  std::vector<MazeTile*> tiles;  // column by column, like the map
  int levelIndex = 0;

  void Start() override;

  void SpawnMaze(const MazeMap& map);
  // The largest tile that fits the map on a portrait screen.
  static float TileSizeFor(const MazeMap& map);
  MazeTile* Tile(GridPosition p) const;
  // The centred grid: tile (c, r) relative to the maze's own position.
  glm::vec3 LocalTilePosition(GridPosition p) const;
  void Win();

  // The stored index, clamped into the list (with one log line when it was not).
  int ChosenLevel() const;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace minigames
