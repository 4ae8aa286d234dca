/*
 * Checks the maze from its text maps up to whole levels played by finger and by bot. The first
 * suites call the parser, the slide rule and the search directly, with no world. MazeLevel then
 * writes maps to a scratch folder, builds a level from them and swipes the figure, reading back
 * its tile, the flow's counts and the stored map index. That index is read when a level comes up
 * and moved on by a win, so tests set it before building. The last tests take the shipped list and
 * look for maps that the bot cannot win or a player could get stuck in.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "minigames/common/content_dir.h"
#include "minigames/paths/maze.h"
#include "minigames/paths/maze_level_builder.h"
#include "minigames/paths/maze_player.h"
#include "minigames/paths/maze_solver.h"
#include "minigames/paths/maze_tile.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::GridPosition;
using minigames::MazeMap;

// A black frame all round; the figure starts beside a wall on its left.
constexpr const char* kFramed =
    "#######\n"
    "#.....#\n"
    "#.#S..#\n"
    "#.....#\n"
    "#....G#\n"
    "#######\n";

// No frame: slides end on the first edge tile they enter.
constexpr const char* kOpen =
    "S....\n"
    ".....\n"
    "...#.\n"
    "....G\n";

// The pair right and up is one step of the slide, such as {0, -1} for down. Positions are {x, y}
// with y counted from the bottom line of the text, so in kFramed the S on the third line from the
// top is {3, 3} and the G is {5, 1}.
struct SlideCase {
  const char* name;
  const char* map;
  GridPosition from;
  int right, up;
  GridPosition expected;
};

class Slides : public ::testing::TestWithParam<SlideCase> {};

TEST_P(Slides, EndWhereTheRulesSay) {
  const SlideCase& c = GetParam();
  const MazeMap map = minigames::ParseMazeMap(c.map, "test.txt");
  EXPECT_EQ(minigames::SlideEnd(map, c.from, c.right, c.up), c.expected);
}

// In kFramed a slide right from {3, 3} crosses {4, 3} and stops at {5, 3}, as {6, 3} is frame. In
// kOpen a slide right from {1, 2} runs on to the edge column at {4, 2}. From {0, 3} the next tile,
// {1, 3}, is itself on the top edge, so the slide is over after one step.
INSTANTIATE_TEST_SUITE_P(Maze, Slides,
                         ::testing::Values(SlideCase{"FramedStopsInFrontOfTheFrame", kFramed, {3, 3}, 1, 0, {5, 3}},
                                           SlideCase{
                                               "FramedStopsInFrontOfTheFrameGoingUp", kFramed, {3, 3}, 0, 1, {3, 4}},
                                           SlideCase{"WallBesideKeepsItInPlace", kFramed, {3, 3}, -1, 0, {3, 3}},
                                           SlideCase{"OpenStopsOnTheFirstEdgeTile", kOpen, {1, 2}, 1, 0, {4, 2}},
                                           SlideCase{"OpenStopsOnTheBottomEdge", kOpen, {1, 2}, 0, -1, {1, 0}},
                                           SlideCase{"AlongTheBorderMovesOneTile", kOpen, {0, 3}, 1, 0, {1, 3}},
                                           SlideCase{"OffTheGridStaysPut", kOpen, {0, 3}, -1, 0, {0, 3}},
                                           SlideCase{"OpenStopsBeforeAWall", kOpen, {1, 1}, 1, 0, {2, 1}}),
                         [](const auto& param) { return std::string(param.param.name); });

// The field is "line N", counted from 1 at the top of the text, when one line is at fault, and
// "grid" when the map as a whole is. In Ragged the second line has two tiles where the first has
// three.
struct BadMap {
  const char* name;
  const char* text;
  const char* field;
};

class BadMaps : public ::testing::TestWithParam<BadMap> {};

TEST_P(BadMaps, NameTheFileAndWhatIsWrong) {
  try {
    minigames::ParseMazeMap(GetParam().text, "levels/maze/bad.txt");
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), GetParam().field);
    EXPECT_NE(std::string(e.what()).find("levels/maze/bad.txt"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Maze, BadMaps,
                         ::testing::Values(BadMap{"Empty", "\n\n", "grid"},
                                           BadMap{"Ragged", "S..\n..\n..G\n", "line 2"},
                                           BadMap{"UnknownTile", "S.x\n..G\n", "line 1"},
                                           BadMap{"NoStart", "...\n..G\n", "grid"},
                                           BadMap{"NoGoal", "S..\n...\n", "grid"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MazeSearch, FindsTheFewestSwipesOrNone) {
  const MazeMap framed = minigames::ParseMazeMap(kFramed, "test.txt");
  // Down to row 1, then right onto the goal.
  const std::vector<minigames::Swipe> expected = {{0, -1}, {1, 0}};
  // Right and then down also wins in two swipes, by {5, 3} to {5, 1}. The test therefore fixes
  // which of two equally short answers is returned, and changing the order in which the search
  // tries directions can break it.
  EXPECT_EQ(minigames::ShortestSwipes(framed), expected);
  const MazeMap walledIn = minigames::ParseMazeMap("#####\n#S#G#\n#####\n", "test.txt");
  EXPECT_FALSE(minigames::GoalReachable(walledIn));
}

// A maze level built from maps written to a scratch content folder.
class MazeLevel : public MiniGameWorld {
 protected:
  // The process id in the name keeps test processes that run side by side out of each other's
  // folder.
  MazeLevel() : dir(std::filesystem::temp_directory_path() / ("maze_test_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir / "levels");
    Write("framed.txt", kFramed);
    Write("open.txt", kOpen);
    minigames::SetContentDir(dir);
  }
  ~MazeLevel() override { std::filesystem::remove_all(dir); }

  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a level reads it. Opening it does not create folders, so the constructor makes "levels"
  // first. Writing a name again replaces the file.
  void Write(const char* name, const char* text) { std::ofstream(dir / "levels" / name) << text; }

  void Load(std::vector<std::string> maps) {
    nlohmann::json record = {{"builder", "maze"}, {"levels", maps}};
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildMazeLevel(record, parent); });
    Frame();
    maze = minigames::FindMaze(*level);
    // ASSERT_NE returns from the function it stands in, which is why Load has to be void.
    ASSERT_NE(maze, nullptr);
  }
  minigames::MazePlayer& Player() const { return *maze->player; }
  glm::vec3 FigureAt() const { return Player().transform().position(); }

  // One press: down on the figure, a move by `by` world units, then the
  // frames for the slide, and the release.
  void Swipe(glm::vec2 by, int slideFrames = 60) {
    // Kept from before the slide, because the release must happen where the finger is, not where
    // the figure has gone by then.
    const glm::vec3 from = FigureAt();
    Press(from);
    MoveTo(from + glm::vec3(by, 0));
    Frames(slideFrames);
    Release(from + glm::vec3(by, 0));
  }

  std::filesystem::path dir;
  engine::GameObject* level = nullptr;
  minigames::Maze* maze = nullptr;
};

TEST_F(MazeLevel, StartsOnTheStartTileAndMarksTheGoal) {
  Load({"levels/framed.txt"});
  EXPECT_EQ(Player().myPosition, (GridPosition{3, 3}));
  EXPECT_TRUE(Player().OnPosition);
  EXPECT_TRUE(maze->Tile({5, 1})->WinTile);
  EXPECT_TRUE(maze->Tile({2, 3})->NoGo);
  const glm::vec3 goal = maze->Tile({5, 1})->transform().position();
  EXPECT_FLOAT_EQ(maze->Arrow->transform().position().x, goal.x);
}

TEST_F(MazeLevel, ADiagonalSwipeMovesVertically) {
  Load({"levels/framed.txt"});
  // Whole screen pixels both ways, so |dx| equals |dy| exactly.
  const glm::vec2 at = Screen(FigureAt());
  world.input().PointerPress(at);
  Frame();
  world.input().PointerMove(at + glm::vec2(90, 90));
  Frame();
  // Up from {3, 3} is one tile, to {3, 4}. Had the tie gone to the horizontal, the figure would be
  // heading for {5, 3}.
  EXPECT_EQ(Player().myPosition, (GridPosition{3, 4}));
}

TEST_F(MazeLevel, AWallBesideStillUsesUpThePress) {
  Load({"levels/framed.txt"});
  const glm::vec3 from = FigureAt();
  Press(from);
  MoveTo(from + glm::vec3(-1, 0, 0));
  // The blocked swipe still sets the flag, and it stays set until the finger lifts. That is what
  // makes the move to the right below do nothing, while the same move after the release slides to
  // {5, 3}.
  EXPECT_TRUE(Player().swiped);
  Frames(3);
  EXPECT_EQ(Player().myPosition, (GridPosition{3, 3}));
  EXPECT_TRUE(Player().OnPosition);
  // Still the same press: a swipe the other way does nothing.
  MoveTo(from + glm::vec3(1, 0, 0));
  Frames(30);
  EXPECT_EQ(Player().myPosition, (GridPosition{3, 3}));
  Release(from + glm::vec3(1, 0, 0));
  EXPECT_FALSE(Player().swiped);
  Swipe({1, 0});
  EXPECT_EQ(Player().myPosition, (GridPosition{5, 3}));
}

TEST_F(MazeLevel, ReachingTheGoalWinsOnceAndMovesTheCycleOn) {
  Load({"levels/framed.txt", "levels/open.txt"});
  Swipe({0, -1});
  EXPECT_EQ(flow->wins, 0);
  Swipe({1, 0});
  EXPECT_EQ(Player().myPosition, (GridPosition{5, 1}));
  EXPECT_EQ(flow->wins, 1);
  EXPECT_TRUE(Player().End);
  EXPECT_EQ(engine::Prefs::GetInt(minigames::kMazeLevelKey), 1);
  flow->over = false;  // even with the flow still open, no more moves
  // The row is open to the left, so a swipe that was still accepted would carry the figure from
  // {5, 1} to {1, 1}.
  Swipe({-1, 0});
  EXPECT_EQ(Player().myPosition, (GridPosition{5, 1}));
  EXPECT_EQ(flow->wins, 1);
}

TEST_F(MazeLevel, IgnoresSwipesWhileAnotherSubLevelIsCurrent) {
  Load({"levels/framed.txt"});
  engine::GameObject* other = world.CreateObject("Other");
  flow->current = other;
  Swipe({1, 0});
  EXPECT_EQ(Player().myPosition, (GridPosition{3, 3}));
  flow->current = level;
  Swipe({1, 0});
  EXPECT_EQ(Player().myPosition, (GridPosition{5, 3}));
}

// The camera reaches the maze, or a dialog closes, under a finger that is
// already down: moving it is no swipe until it lifts and presses again.
TEST_F(MazeLevel, AFingerAlreadyDownWhenTheMazeComesUpIsNoSwipe) {
  Load({"levels/framed.txt"});
  engine::GameObject* other = world.CreateObject("Other");
  flow->current = other;
  Press(FigureAt());
  Frame();
  flow->current = level;
  // Two units down would be a good swipe, to {3, 1}, if the press had begun while the maze was
  // current.
  MoveTo(FigureAt() + glm::vec3(0, -2, 0));
  Frames(60);
  Release(FigureAt());
  EXPECT_EQ(Player().myPosition, (GridPosition{3, 3}));
  Swipe({1, 0});
  EXPECT_EQ(Player().myPosition, (GridPosition{5, 3}));
}

TEST_F(MazeLevel, TheLastMapWrapsToTheFirst) {
  engine::Prefs::SetInt(minigames::kMazeLevelKey, 1);
  Load({"levels/open.txt", "levels/framed.txt"});
  EXPECT_EQ(maze->levelIndex, 1);
  // Index 1 is the framed map, so down and right win it. The next index is 2 in a list of two,
  // which wraps to 0.
  Swipe({0, -1});
  Swipe({1, 0});
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(engine::Prefs::GetInt(minigames::kMazeLevelKey), 0);
}

TEST_F(MazeLevel, AStoredIndexPastTheListIsClampedWithOneLogLine) {
  std::vector<std::string> warnings;
  auto previous = engine::Log::SetSink([&](engine::LogLevel severity, std::string_view line) {
    if (severity == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  engine::Prefs::SetInt(minigames::kMazeLevelKey, 7);
  Load({"levels/open.txt", "levels/framed.txt"});
  // Put back before the checks: the sink holds a reference to the local warnings, and a failed
  // ASSERT leaves the test at once.
  engine::Log::SetSink(previous);
  EXPECT_EQ(maze->levelIndex, 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("maze_level"), std::string::npos);
}

// A swipe lost under a dialog leaves the figure elsewhere: the bot's next try
// starts from where it stands, not from the start tile.
TEST_F(MazeLevel, TheBotFindsTheGoalFromWhereTheFigureStands) {
  // From the start one swipe right wins; from below it, right leads nowhere.
  Write("ledge.txt",
        "#######\n"
        "#S...G#\n"
        "#.#####\n"
        "#.....#\n"
        "#######\n");
  Load({"levels/ledge.txt"});
  // Down from {1, 3} ends at {1, 1}. Right, the answer from the start tile, would now lead to {5,
  // 1} under the ledge; the bot has to go up first and then right.
  Swipe({0, -1});
  ASSERT_EQ(Player().myPosition, (GridPosition{1, 1}));
  minigames::MazeSolver solver;
  PlaySolver(solver, *level, false, 600);
  EXPECT_EQ(flow->wins, 1);
}

// The shipped list, played by the bot through the real input path.
class ShippedMazes : public MiniGameWorld {};

TEST_F(ShippedMazes, TheBotWinsEveryMap) {
  const nlohmann::json record = engine::LoadJsonFile(ContentDir() / "levels/templates/maze.json");
  const int count = static_cast<int>(record.at("levels").size());
  ASSERT_GE(count, 5);
  minigames::MazeSolver solver;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(record["levels"][i].get<std::string>());
    flow = std::make_unique<CountingFlow>();
    // Must come before the level is built, as it picks the map to be played. With five maps,
    // winning index 4 stores 0 again.
    engine::Prefs::SetInt(minigames::kMazeLevelKey, i);
    engine::GameObject* level =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildMazeLevel(record, parent); });
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, false, 1800);
    EXPECT_EQ(flow->wins, 1);
    EXPECT_EQ(engine::Prefs::GetInt(minigames::kMazeLevelKey), (i + 1) % count);
    world.DestroyImmediate(level);
  }
}

// A player may swipe anywhere; no tile a slide can reach may cut the goal off.
TEST_F(ShippedMazes, NoReachableTileIsADeadEnd) {
  const nlohmann::json record = engine::LoadJsonFile(ContentDir() / "levels/templates/maze.json");
  for (const auto& file : record.at("levels")) {
    SCOPED_TRACE(file.get<std::string>());
    const MazeMap map = minigames::LoadMazeMap(ContentDir() / file.get<std::string>());
    std::vector<GridPosition> reached{*map.Start()};
    // The list grows while it is walked, so the loop goes by index and copies the tile; push_back
    // may move the elements and would break iterators and references. A blocked slide returns the
    // tile it began on, which is already listed, so the walk ends once no new tile turns up.
    for (std::size_t i = 0; i < reached.size(); ++i) {
      const GridPosition at = reached[i];
      // A win ends the play here, so no way onward is needed from the goal.
      if (map.At(at.x, at.y) == minigames::MazeCell::Goal) continue;
      EXPECT_FALSE(minigames::ShortestSwipes(map, at).empty()) << "stuck at " << at.x << "," << at.y;
      for (auto [right, up] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const GridPosition to = minigames::SlideEnd(map, at, right, up);
        if (std::find(reached.begin(), reached.end(), to) == reached.end()) reached.push_back(to);
      }
    }
  }
}

}  // namespace
}  // namespace minigames_test
