/*
 * Builds the playable grid from one authored map and handles the win. Start picks the map index,
 * and SpawnMaze fits the tile size to that map, then scales the tray, figure and arrow before
 * creating a tile object per cell. The size has to be known first because the drawings and tile
 * positions depend on it. The flat tiles list uses the same column-by-column order as the map's
 * cells, so one index formula serves both.
 */
#include "minigames/paths/maze.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "game/seam/level_result.h"
#include "minigames/common/level_cycle.h"
#include "minigames/paths/maze_art.h"
#include "minigames/paths/maze_player.h"
#include "minigames/paths/maze_tile.h"

namespace minigames {
namespace {

constexpr int kFloorOrder = 10;
constexpr int kWallOrder = 12;
// Floor tiles checker a little so the player can count them.
constexpr float kCheckerShade = 0.94f;
// The camera shows 11.25 units across and 20 high; the maze keeps clear of
// the header at the top and of the screen's sides.
constexpr float kWidestMaze = 10.0f;
constexpr float kTallestMaze = 12.5f;
// Caps small maps: a 5 by 5 maze would otherwise get tiles 2 units wide.
constexpr float kLargestTile = 1.3f;
constexpr float kBoardMargin = 0.3f;

}  // namespace

int Maze::ChosenLevel() const { return ClampedLevelIndex(kMazeLevelKey, static_cast<int>(levels.size())); }

void Maze::Start() {
  if (levels.empty()) {
    engine::Log::Errorf("{}: the maze has no maps", gameObject().name());
    return;
  }
  levelIndex = ChosenLevel();
  SpawnMaze(levels[static_cast<std::size_t>(levelIndex)]);
}

// Half a tile is added because positions are tile centres. With 5 columns of 1.3, column 0 sits at
// 0.65 - 3.25 = -2.6, column 2 at 0 and column 4 at 2.6.
glm::vec3 Maze::LocalTilePosition(GridPosition p) const {
  const float w = tileSize, h = tileSize;
  return {w / 2 - w * columns / 2.f + w * p.x, h / 2 - h * rows / 2.f + h * p.y, 0};
}

MazeTile* Maze::Tile(GridPosition p) const {
  // Both axes need checking: in the flat list a row equal to rows would land on the first tile of
  // the next column.
  if (p.x < 0 || p.y < 0 || p.x >= columns || p.y >= rows) return nullptr;
  return tiles[static_cast<std::size_t>(p.x * rows + p.y)];
}

// The tightest limit wins: a 10 by 10 map gives min(1.3, 1.0, 1.25) = 1.0, while a 7 by 9 map
// stays at 1.3.
float Maze::TileSizeFor(const MazeMap& map) {
  return std::min(
      {kLargestTile, kWidestMaze / static_cast<float>(map.columns), kTallestMaze / static_cast<float>(map.rows)});
}

void Maze::SpawnMaze(const MazeMap& map) {
  columns = map.columns;
  rows = map.rows;
  tileSize = TileSizeFor(map);
  const engine::SpritePtr floorSprite = maze_art::Floor(tileSize);
  const engine::SpritePtr wallSprite = maze_art::Wall(tileSize);
  const engine::SpritePtr goalSprite = maze_art::Goal(tileSize);
  if (board)
    if (auto* tray = board->GetComponent<engine::SpriteRenderer>()) {
      // The board's drawing is square and the library keeps a drawing's
      // shape: draw it as wide as the maze and stretch it to its height.
      const glm::vec2 size{columns * tileSize + 2 * kBoardMargin, rows * tileSize + 2 * kBoardMargin};
      tray->sprite = maze_art::Board({size.x, size.x});
      // For 5 by 8 tiles of 1.3 the tray is 7.1 by 11, so the square drawing is stretched by about
      // 1.55.
      board->transform().SetLocalScale({1, size.y / size.x, 1});
    }
  if (player) player->transform().SetLocalScale({tileSize, tileSize, 1});
  if (Arrow) Arrow->transform().SetLocalScale({tileSize, tileSize, 1});
  tiles.assign(static_cast<std::size_t>(columns * rows), nullptr);
  engine::GameObject* grid = engine::GameObject::Create("Tiles", &transform());
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      const GridPosition at{c, r};
      engine::GameObject* object = engine::GameObject::Create("Tile", &grid->transform());
      object->transform().SetLocalPosition(LocalTilePosition(at));
      auto* tile = object->AddComponent<MazeTile>();
      tile->gridPosition = at;
      tile->maze = this;
      tiles[static_cast<std::size_t>(c * rows + r)] = tile;
      const MazeCell cell = map.At(c, r);
      auto* sprite = object->AddComponent<engine::SpriteRenderer>();
      tile->NoGo = cell == MazeCell::Wall;
      tile->WinTile = cell == MazeCell::Goal;
      sprite->sprite = tile->NoGo ? wallSprite : tile->WinTile ? goalSprite : floorSprite;
      // Lower rows draw later, so a wall covers the lip hanging from the wall above it. With 8
      // rows, the top row gets 13 and the bottom row 20, still above the floor's 10.
      sprite->sortingOrder = tile->NoGo ? kWallOrder + (rows - r) : kFloorOrder;
      if (!tile->NoGo && (c + r) % 2 == 1) sprite->color = engine::Color{kCheckerShade, kCheckerShade, 1, 1};
      // With several starts the last one visited places the figure, which agrees with
      // MazeMap::Start. The arrow below likewise ends on the last goal.
      if (cell == MazeCell::Start && player) {
        player->myPosition = at;
        player->SetPosition();
      }
      if (tile->WinTile && Arrow) Arrow->transform().SetPosition(object->transform().position());
    }
}

void Maze::Win() {
  // Uses the index fixed in Start, so the cycle moves on from the map that was played.
  AdvanceLevelCycle(kMazeLevelKey, levelIndex, static_cast<int>(levels.size()));
  LevelResult::ReportWin();
}

}  // namespace minigames
