/*
 * Reads text grids into maze maps and solves them. Parsing splits the text into lines, checks each
 * character and stores the cells column by column with row 0 at the bottom. The solver searches
 * breadth first over the tiles where slides stop, using the shared SlideEnd rule for each move.
 * Neither the cell lookups nor the solver check bounds, so callers must pass positions inside the
 * grid.
 */
#include "minigames/paths/maze_map.h"

#include <fmt/format.h>

#include <array>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/content/content_error.h"

namespace minigames {
namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in{std::string(text)};
  while (std::getline(in, line)) {
    // Files with Windows line ends leave a carriage return here, which would otherwise count as a
    // tile. Blank lines are dropped, so line numbers in errors count only the lines kept.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

bool IsCell(char c) { return c == '.' || c == '#' || c == 'S' || c == 'G'; }

// The order settles ties: of two equally short solutions, the one found through the earlier
// direction is returned.
constexpr std::array<Swipe, 4> kSwipes = {Swipe{0, 1}, Swipe{0, -1}, Swipe{-1, 0}, Swipe{1, 0}};

}  // namespace

std::optional<GridPosition> MazeMap::Start() const {
  std::optional<GridPosition> start;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      if (At(c, r) == MazeCell::Start) start = GridPosition{c, r};
  return start;
}

MazeMap ParseMazeMap(std::string_view text, const std::filesystem::path& file) {
  const std::vector<std::string> lines = Lines(text);
  if (lines.empty()) throw engine::ContentError(file, "grid", "is empty");
  MazeMap map;
  map.rows = static_cast<int>(lines.size());
  map.columns = static_cast<int>(lines.front().size());
  // The index one column past the end equals columns times rows, the number of cells.
  map.cells.resize(MazeMap::Index(map.columns, 0, map.rows));
  bool goal = false;
  for (int line = 0; line < map.rows; ++line) {
    const std::string& row = lines[static_cast<std::size_t>(line)];
    const std::string where = fmt::format("line {}", line + 1);
    if (static_cast<int>(row.size()) != map.columns)
      throw engine::ContentError(file, where, fmt::format("has {} tiles, the first line {}", row.size(), map.columns));
    const int r = map.rows - 1 - line;
    for (int c = 0; c < map.columns; ++c) {
      const char ch = row[static_cast<std::size_t>(c)];
      if (!IsCell(ch)) throw engine::ContentError(file, where, fmt::format("unknown tile '{}'", ch));
      // The cast works because MazeCell's values are the characters themselves; IsCell has already
      // turned away all others.
      map.cells[MazeMap::Index(c, r, map.rows)] = static_cast<MazeCell>(ch);
      goal = goal || ch == 'G';
    }
  }
  if (!map.Start()) throw engine::ContentError(file, "grid", "has no start tile 'S'");
  if (!goal) throw engine::ContentError(file, "grid", "has no goal tile 'G'");
  return map;
}

MazeMap LoadMazeMap(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw engine::ContentError(file, "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseMazeMap(text.str(), file);
}

// Only walls count as obstacles, so a slide can run over a goal. On an open 5 by 5 map, a slide
// right from (1, 2) passes (2, 2) and ends at (4, 2).
GridPosition SlideEnd(const MazeMap& map, GridPosition from, int right, int up) {
  return SlideEnd(map.columns, map.rows, from, right, up,
                  [&](GridPosition p) { return map.At(p.x, p.y) == MazeCell::Wall; });
}

std::vector<Swipe> ShortestSwipes(const MazeMap& map) {
  const std::optional<GridPosition> start = map.Start();
  return start ? ShortestSwipes(map, *start) : std::vector<Swipe>{};
}

std::vector<Swipe> ShortestSwipes(const MazeMap& map, GridPosition origin) {
  const auto index = [&](GridPosition p) { return MazeMap::Index(p.x, p.y, map.rows); };
  struct Step {
    // The index of the tile the slide came from; -1 marks the origin and ends the walk back.
    int from = -1;
    Swipe swipe;
  };
  std::vector<std::optional<Step>> seen(map.cells.size());
  seen[index(origin)] = Step{};
  std::deque<GridPosition> queue{origin};
  while (!queue.empty()) {
    const GridPosition at = queue.front();
    queue.pop_front();
    // Tiles leave the queue in order of swipe count, so the first goal taken out needs the fewest.
    if (map.At(at.x, at.y) == MazeCell::Goal) {
      std::vector<Swipe> swipes;
      // Follows the links from the goal to the origin, inserting at the front so the swipes come
      // out in playing order.
      for (std::size_t i = index(at); seen[i]->from >= 0; i = static_cast<std::size_t>(seen[i]->from))
        swipes.insert(swipes.begin(), seen[i]->swipe);
      return swipes;
    }
    for (const Swipe& s : kSwipes) {
      const GridPosition to = SlideEnd(map, at, s.right, s.up);
      // Also drops swipes that do not move the figure, since the tile it stands on is already
      // marked.
      if (seen[index(to)]) continue;
      seen[index(to)] = Step{static_cast<int>(index(at)), s};
      queue.push_back(to);
    }
  }
  return {};
}

bool GoalReachable(const MazeMap& map) {
  const std::optional<GridPosition> start = map.Start();
  return start && (map.At(start->x, start->y) == MazeCell::Goal || !ShortestSwipes(map).empty());
}

}  // namespace minigames
