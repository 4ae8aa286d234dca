/*
 * Plays car levels with a scripted finger and checks the drawn line, the small car and the counts
 * of wins and losses. CarLevel builds a level from a JSON record, runs one frame and keeps
 * pointers to the car and its path manager, so a test calls Load before it presses or drags. Drags
 * are cut into small steps, and the finger stays down until Release. The last suite hands shipped
 * records to the bot, which must win one run and lose the next.
 */
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "minigames/paths/car_draw_path.h"
#include "minigames/paths/car_level_builder.h"
#include "minigames/paths/car_solver.h"
#include "minigames/paths/draw_path_manager.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

// A car at the bottom left, a wall across the middle, the goal at the top.
nlohmann::json SmallLevel() {
  // The route leaves the car's place at (-3, -4), runs right to (3, -4) and then up to (3, 4), the
  // goal's own position, which takes it round the wall.
  return {{"builder", "car"},
          {"area", {10, 12.5}},
          {"car", {-3, -4}},
          {"goal", {3, 4, 2, 2}},
          {"walls", {{-1.5, 0, 5.6, 0.7}}},
          {"route", {{3, -4}, {3, 4}}}};
}

class CarLevel : public MiniGameWorld {
 protected:
  void Load(const nlohmann::json& record = SmallLevel()) {
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildCarLevel(record, parent); });
    Frame();
    car = level->transform().Find("Play")->Find("Car")->gameObject().GetComponent<minigames::CarDrawPath>();
    manager = level->GetComponent<minigames::DrawPathManager>();
  }
  glm::vec3 CarAt() const { return car->transform().position(); }
  // Drags the car by `by` world units in `steps` frames, keeping the finger down.
  void DragBy(glm::vec3 by, int steps) {
    // Read once before the loop, since the car moves with the finger. A drag of 1 unit in 10 steps
    // aims at 0.1, 0.2, 0.3 from here; reading the position anew each step would add the growing
    // fractions together.
    const glm::vec3 from = CarAt();
    for (int i = 1; i <= steps; ++i) MoveTo(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
  }

  engine::GameObject* level = nullptr;
  minigames::CarDrawPath* car = nullptr;
  minigames::DrawPathManager* manager = nullptr;
};

struct PointCase {
  const char* name;
  float move;    // world units from the line's last point
  int expected;  // points the line has afterwards
};

class LinePoints : public CarLevel, public ::testing::WithParamInterface<PointCase> {};

// The first drag step gives two points although it is just 0.02 long, so the spacing rule is
// measured from the second step on. Moving 0.095 from the last point leaves two, 0.11 makes three,
// and 0.8 also makes three: a long jump adds one point, with none filled in between.
TEST_P(LinePoints, GainAPointOnlyPastATenthOfAUnit) {
  Load();
  const glm::vec3 start = CarAt();
  Press(start);
  MoveTo(start + glm::vec3(0.02f, 0, 0));  // the first drag step makes the line
  ASSERT_EQ(manager->FingerPositions().size(), 2u);
  const glm::vec2 last = manager->FingerPositions().back();
  MoveTo(glm::vec3(last, 0) + glm::vec3(0, GetParam().move, 0));
  EXPECT_EQ(static_cast<int>(manager->FingerPositions().size()), GetParam().expected);
  EXPECT_EQ(manager->Line()->positionCount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Car, LinePoints,
                         ::testing::Values(PointCase{"Still", 0.f, 2}, PointCase{"AHair", 0.05f, 2},
                                           PointCase{"JustUnder", 0.095f, 2}, PointCase{"JustOver", 0.11f, 3},
                                           PointCase{"Far", 0.8f, 3}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CarLevel, ALaterStrokeCarriesOnTheSameLine) {
  Load();
  Press(CarAt());
  DragBy({1, 0, 0}, 10);
  Release(CarAt());
  const std::size_t afterFirst = manager->FingerPositions().size();
  // The collider follows the line once the stroke ends (without the doubled first point).
  ASSERT_TRUE(manager->Collider()->enabled());
  EXPECT_EQ(manager->Collider()->points.size(), afterFirst - 1);
  EXPECT_EQ(manager->Collider()->points.back(), manager->FingerPositions().back());
  // The second stroke has to start on the car, which stands where the first one left it, not at
  // its start position.
  Press(CarAt());
  DragBy({1, 0, 0}, 10);
  EXPECT_GT(manager->FingerPositions().size(), afterFirst);
  EXPECT_EQ(level->transform().Find("Line"), manager->Line()->gameObject().transform().parent()->Find("Line"));
}

TEST_F(CarLevel, TheSmallCarShowsWhileHeldAndFacesTheWayItMoves) {
  Load();
  Press(CarAt());
  EXPECT_TRUE(car->SmallCar->gameObject().activeSelf());
  DragBy({1, 0, 0}, 5);
  EXPECT_FALSE(car->SmallCar->flipX);
  // The finger is still down and DragBy measures from where the car is now, so this goes back left
  // within the same press.
  DragBy({-1, 0, 0}, 5);
  EXPECT_TRUE(car->SmallCar->flipX);
  Release(CarAt());
  EXPECT_FALSE(car->SmallCar->gameObject().activeSelf());
}

TEST_F(CarLevel, TouchingAWallLosesOnceAndTheCarStops) {
  Load();
  Press(CarAt());
  DragBy({0, 4, 0}, 30);  // up into the wall across the middle
  EXPECT_EQ(flow->losses, 1);
  EXPECT_EQ(flow->wins, 0);
  EXPECT_FALSE(car->Enabled());
  flow->over = false;  // even with the flow still open the car takes no input
  const glm::vec3 stopped = CarAt();
  // No Release came after the loss, so this drag continues the press that hit the wall; the
  // disabled car must not follow it.
  DragBy({3, 0, 0}, 10);
  EXPECT_EQ(CarAt(), stopped);
  EXPECT_EQ(flow->losses, 1);
}

TEST_F(CarLevel, ReachingTheGoalWinsOnce) {
  Load();
  Press(CarAt());
  DragBy({6, 0, 0}, 40);
  // The first drag ended at (3, -4); 8 units up from there is (3, 4), the goal.
  DragBy({0, 8, 0}, 60);
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(flow->losses, 0);
  EXPECT_FALSE(car->Enabled());
}

TEST_F(CarLevel, IgnoresTheFingerWhileAnotherSubLevelIsCurrent) {
  Load();
  flow->current = world.CreateObject("Other");
  const glm::vec3 start = CarAt();
  Press(start);
  DragBy({1, 0, 0}, 5);
  EXPECT_EQ(CarAt(), start);
  EXPECT_TRUE(manager->FingerPositions().empty());
}

TEST_F(CarLevel, ARecordWithoutARouteNamesTheField) {
  nlohmann::json record = SmallLevel();
  record.erase("route");
  try {
    // The builder's error has to pass through Load to reach the catch below.
    Load(record);
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), "route");
  }
}

class ShippedCarLevels : public MiniGameWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedCarLevels, TheBotWinsAndLosesOnRequest) {
  const nlohmann::json record =
      engine::LoadJsonFile(ContentDir() / "levels/templates" / (std::string(GetParam()) + ".json"));
  minigames::CarSolver solver;
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "losing" : "winning");
    // A new flow for each run starts both counts at zero, so the losing run does not see the win
    // before it.
    flow = std::make_unique<CountingFlow>();
    engine::GameObject* level =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildCarLevel(record, parent); });
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, lose, 1200);
    EXPECT_EQ(flow->wins, lose ? 0 : 1);
    EXPECT_EQ(flow->losses, lose ? 1 : 0);
    world.DestroyImmediate(level);
    Frame();
  }
}

INSTANTIATE_TEST_SUITE_P(Car, ShippedCarLevels, ::testing::Values("car_01", "car_02", "car_03", "car_04"));

}  // namespace
}  // namespace minigames_test
