/*
 * Tests the path mini-game on two levels: PathWalker alone, stepped by hand, and whole levels
 * built from JSON records and played by a simulated finger or by the solver. Level() makes the
 * record, Load() builds it and finds the follower, and Hold() and Lift() supply the touch. Results
 * are read from the follower's position and waypoint and from the flow's counts of wins and
 * losses.
 */
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/store/prefs.h"
#include "minigames/paths/follow_path.h"
#include "minigames/paths/path_level_builder.h"
#include "minigames/paths/path_manager.h"
#include "minigames/paths/path_solver.h"
#include "minigames/paths/path_walker.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::FollowPath;
using minigames::PathWalker;

struct WalkCase {
  const char* name;
  bool loops;
  int steps;           // of 0.1 s at 10 units per second, each reaching a waypoint
  int expectedTarget;  // the waypoint aimed at afterwards
  bool finished;
};

class Walks : public ::testing::TestWithParam<WalkCase> {};

// Three waypoints one unit apart on a line.
TEST_P(Walks, AimAtTheNextWaypointAndLoopOnlyWhenTold) {
  PathWalker w;
  w.points = {{0, 0}, {1, 0}, {2, 0}};
  w.speed = 10;
  w.reachDistance = 0.01f;
  w.loops = GetParam().loops;
  for (int i = 0; i < GetParam().steps; ++i) w.Step(0.1f);
  EXPECT_EQ(w.target, GetParam().expectedTarget);
  EXPECT_EQ(w.finished, GetParam().finished);
}

// Two steps bring the walker to the last point. A follower finishes there with target still 2; an
// obstacle turns to waypoint 0, two units away. After the third step it is at (1, 0), still aiming
// at 0, and the fourth reaches it, so target becomes 1.
INSTANTIATE_TEST_SUITE_P(Path, Walks,
                         ::testing::Values(WalkCase{"FirstLeg", false, 1, 2, false},
                                           WalkCase{"FollowerFinishesAtTheLast", false, 2, 2, true},
                                           WalkCase{"ObstacleHeadsBackToWaypointZero", true, 2, 0, false},
                                           WalkCase{"ObstacleGoesStraightToZero", true, 3, 0, false},
                                           WalkCase{"ObstacleStartsAgain", true, 4, 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PathWalk, AnObstacleWalksStraightBackNotTheWayItCame) {
  PathWalker w;
  w.points = {{0, 0}, {2, 0}, {2, 2}};
  w.position = {2, 2};
  w.target = 0;
  w.speed = 1;
  w.reachDistance = 0.01f;
  w.loops = true;
  // One unit along the diagonal takes both coordinates from 2 to about 1.293. Retracing the route
  // would leave x at 2 and lower only y.
  w.Step(1);
  // On the diagonal towards (0, 0), not back through (2, 0).
  EXPECT_NEAR(w.position.x, w.position.y, 1e-5f);
  EXPECT_LT(w.position.x, 2.f);
}

// The route is a leg of 4 units up and one of 6 to the right, so at speed 3 the follower needs
// about 3.3 seconds of holding to finish.
nlohmann::json Level(nlohmann::json obstacles) {
  return {{"builder", "path"},
          {"levelCount", 2},
          {"follower", {{"speed", 3}, {"reach", 0.05}, {"path", {{-3, -4}, {-3, 0}, {3, 0}}}}},
          {"obstacles", std::move(obstacles)}};
}

class PathLevel : public MiniGameWorld {
 protected:
  void Load(const nlohmann::json& record) {
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildPathLevel(record, parent); });
    Frame();
    // Relies on the builder naming these nodes Play and Follower.
    follower = level->transform().Find("Play")->Find("Follower")->gameObject().GetComponent<FollowPath>();
  }
  glm::vec3 At() const { return follower->transform().position(); }
  // The finger stays down when this returns, so the follower keeps being driven until Lift().
  void Hold(int frames) {
    world.input().PointerPress({540, 200});
    Frames(frames);
  }
  void Lift() {
    world.input().PointerRelease({540, 200});
    Frame();
  }
  engine::GameObject* level = nullptr;
  FollowPath* follower = nullptr;
};

TEST_F(PathLevel, TheFollowerWalksOnlyWhileHeldAndResumesTowardTheSameWaypoint) {
  // An obstacle far off the route.
  Load(Level({{{"speed", 1}, {"path", {{4, 4}, {4, 5}}}}}));
  const glm::vec3 start = At();
  Frames(10);
  EXPECT_EQ(At(), start);
  // Twenty frames at 3 units per second cover about one unit of the four-unit first leg, and the
  // later ten about half a unit more, so waypoint 1 stays the target throughout.
  Hold(20);
  const glm::vec3 walked = At();
  EXPECT_GT(walked.y, start.y);
  EXPECT_EQ(follower->CurrentWayPointID, 1);
  Lift();
  const glm::vec3 stopped = At();
  Frames(30);
  EXPECT_EQ(At(), stopped);
  EXPECT_LE(glm::distance(stopped, walked), 3.f / 60.f + 1e-4f);  // at most the release frame's step
  EXPECT_EQ(follower->CurrentWayPointID, 1);
  Hold(10);
  EXPECT_GT(At().y, stopped.y);
  EXPECT_EQ(At().x, start.x);  // still on the first leg, towards waypoint 1
}

TEST_F(PathLevel, TheEndOfThePathWinsOnceAndMovesTheCycleOn) {
  Load(Level({{{"speed", 1}, {"path", {{4, 4}, {4, 5}}}}}));
  // The hold outlasts the 3.3 seconds of walking, which leaves time for a second win to show up if
  // the end were counted again.
  Hold(60 * 5);
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(flow->losses, 0);
  EXPECT_EQ(engine::Prefs::GetInt(minigames::kPathLevelKey), 1);
}

TEST_F(PathLevel, TouchingAnObstacleLosesOnceAndTheFollowerTumbles) {
  // An obstacle pacing across the first leg.
  Load(Level({{{"speed", 0.5}, {"path", {{-4, -2}, {-2, -2}}}}}));
  // The obstacle paces from x -4 to -2 at y -2, across the leg at x -3. Three seconds cover only
  // nine of the route's ten units, so the hold ends before the follower could win.
  Hold(60 * 3);
  EXPECT_EQ(flow->losses, 1);
  EXPECT_EQ(flow->wins, 0);
  EXPECT_EQ(follower->GetComponent<engine::Rigidbody2D>()->gravityScale(), 1.f);
  EXPECT_TRUE(level->GetComponent<minigames::PathManager>()->End);
}

TEST_F(PathLevel, AFollowerWaitingOnATrackIsStillHit) {
  // An obstacle crossing the follower's starting point; the finger never presses.
  Load(Level({{{"speed", 2}, {"path", {{-5, -4}, {0, -4}}}}}));
  // At speed 2 the obstacle needs about a second from x -5 to the follower at x -3. The remaining
  // time would reveal a loss counted twice.
  Frames(60 * 4);
  EXPECT_EQ(flow->losses, 1);
}

TEST_F(PathLevel, ObstaclesWalkFromTheFirstFrameWithoutTheFinger) {
  Load(Level({{{"speed", 2}, {"path", {{4, 4}, {4, -4}}}}}));
  const engine::Transform* obstacle = level->transform().Find("Play")->Find("Obstacle 0");
  const float startY = obstacle->position().y;
  // Half a second at speed 2 is one unit down; asking for more than half of that leaves a margin.
  Frames(30);
  EXPECT_LT(obstacle->position().y, startY - 0.5f);
}

// MiniGameWorld already brings in the test base class, so only the parameter interface is added;
// TestWithParam would add that base a second time.
class ShippedPathLevels : public MiniGameWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedPathLevels, TheBotWinsAndLosesOnRequest) {
  const nlohmann::json record =
      engine::LoadJsonFile(ContentDir() / "levels/templates" / (std::string(GetParam()) + ".json"));
  minigames::PathSolver solver;
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "losing" : "winning");
    // A new flow starts the counts from zero for each round.
    flow = std::make_unique<CountingFlow>();
    engine::GameObject* level =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildPathLevel(record, parent); });
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, lose, 60 * 60);
    EXPECT_EQ(flow->wins, lose ? 0 : 1);
    EXPECT_EQ(flow->losses, lose ? 1 : 0);
    // Both rounds share one world, so the first level has to be gone before the second is built.
    world.DestroyImmediate(level);
    Frame();
  }
}

INSTANTIATE_TEST_SUITE_P(Path, ShippedPathLevels, ::testing::Values("path_01", "path_02", "path_03", "path_04"));

}  // namespace
}  // namespace minigames_test
