#pragma once
// A maze's map: a small grid of walls, open floor, the figure's start and
// the goal, read from a text grid in content/levels/maze/. The top line of
// the file is the top row, so the file looks like the maze on screen:
//   '#' wall   '.' open floor   'S' the figure's start   'G' a goal
// Tile (column c, row r) counts from the bottom left, like the screen.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace minigames {

struct GridPosition {
  int x = 0;  // column
  int y = 0;  // row
  bool operator==(const GridPosition&) const = default;
};

enum class MazeCell : char { Open = '.', Wall = '#', Start = 'S', Goal = 'G' };

struct MazeMap {
  int columns = 0;
  int rows = 0;
  std::vector<MazeCell> cells;  // column by column: cells[c * rows + r]

  // Where tile (c, r) sits in a column-by-column list of the grid.
  static std::size_t Index(int c, int r, int rows) {
    return static_cast<std::size_t>(c) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(r);
  }
  MazeCell At(int c, int r) const { return cells[Index(c, r, rows)]; }
  bool Inside(GridPosition p) const { return p.x >= 0 && p.y >= 0 && p.x < columns && p.y < rows; }
  // The last start in column-by-column order places the figure; none leaves it off the grid.
  std::optional<GridPosition> Start() const;
};

// Throws engine::ContentError naming the file, the line and what is wrong: a
// ragged or empty grid, an unknown character, no start or no goal.
MazeMap ParseMazeMap(std::string_view text, const std::filesystem::path& file);
MazeMap LoadMazeMap(const std::filesystem::path& file);

// Where a slide from `from` in direction (right, up) ends: before a wall, at
// the grid's edge, or on the first border tile it enters (even when it runs
// along the border, which then moves it one tile).
template <typename IsWall>
GridPosition SlideEnd(int columns, int rows, GridPosition from, int right, int up, IsWall isWall) {
  GridPosition at = from;
  for (;;) {
    const GridPosition next{at.x + right, at.y + up};
    if (next.x < 0 || next.y < 0 || next.x > columns - 1 || next.y > rows - 1) return at;
    if (isWall(next)) return at;
    if (next.x == 0 || next.y == 0 || next.x == columns - 1 || next.y == rows - 1) return next;
    if (right == 0 && up == 0) return at;
    at = next;
  }
}

GridPosition SlideEnd(const MazeMap& map, GridPosition from, int right, int up);

// A swipe direction: one of (±1, 0) or (0, ±1).
struct Swipe {
  int right = 0;
  int up = 0;
  bool operator==(const Swipe&) const = default;
};

// The fewest swipes from the start to a goal, found breadth first; empty
// when no goal can be reached (or the figure starts on one).
std::vector<Swipe> ShortestSwipes(const MazeMap& map);
// The same from wherever the figure stands now (a swipe may have been lost under a dialog).
std::vector<Swipe> ShortestSwipes(const MazeMap& map, GridPosition origin);
bool GoalReachable(const MazeMap& map);

}  // namespace minigames
