#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/store/prefs.h"
#include "minigames/reaction/swipe_controller.h"
#include "minigames/reaction/swipe_face.h"
#include "minigames/reaction/swipe_level_builder.h"
#include "minigames/reaction/swiper.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::SwipeFace;
using minigames::Swiper;

// 1.25 units is 120 screen pixels on the 1080x1920 test screen: a swipe
// of exactly the threshold survives the trip to the screen and back.
constexpr float kThreshold = 1.25f;
constexpr float kPixel = 20.0f / 1920.0f;

class SwipeLevel : public MiniGameWorld {
 protected:
  Swiper& Build(int rounds) {
    const nlohmann::json record = {
        {"builder", "swipe"},
        {"rounds", rounds},
        {"SwipeThreshold", kThreshold},
        {"levels", {{{"left", "Male"}, {"right", "Female"}}, {{"left", "Female"}, {"right", "Female"}}}}};
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildSwipeLevel(record, parent); });
    Frames(40);  // the first face comes half a second in
    return *level->GetComponent<Swiper>();
  }
  // Presses on the middle and moves across by `dx` in `steps` moves; keeps the finger down.
  void Drag(float dx, int steps = 1) {
    Press({0, 0, 0});
    for (int i = 1; i <= steps; ++i) MoveTo({dx * static_cast<float>(i) / static_cast<float>(steps), 0, 0});
  }
  void Swipe(bool toLeft) {
    Drag(toLeft ? -3.f : 3.f, 2);
    Release({toLeft ? -3.f : 3.f, 0, 0});
  }
  // The way the waiting face belongs.
  static bool BelongsLeft(const Swiper& s) { return s.FaceToSwipe->picture == s.left->winFace->shown(); }
  engine::GameObject* level = nullptr;
};

struct DragCase {
  const char* name;
  float dx;
  int steps;
  int swipes;
  int direction;  // of the first face
};

class SwipeDrags : public SwipeLevel, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SwipeDrags, ASwipeFiresOncePastTheThreshold) {
  const DragCase& c = GetParam();
  Swiper& swiper = Build(3);
  SwipeFace* first = swiper.FaceToSwipe;
  ASSERT_NE(first, nullptr);
  Drag(c.dx, c.steps);
  EXPECT_EQ(swiper.round - 1, c.swipes);
  EXPECT_EQ(first->direction(), c.direction);
}

INSTANTIATE_TEST_SUITE_P(Swipe, SwipeDrags,
                         ::testing::Values(DragCase{"ExactlyTheThresholdDoesNothing", kThreshold, 1, 0, 0},
                                           DragCase{"ExactlyTheThresholdLeftDoesNothing", -kThreshold, 1, 0, 0},
                                           DragCase{"OnePixelMoreFiresRight", kThreshold + kPixel, 1, 1, 1},
                                           DragCase{"LeftwardsFiresLeft", -2.f, 2, 1, -1},
                                           DragCase{"OnAndOnAcrossTheScreenStillOnce", 4.5f, 12, 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SwipeLevel, ANewPressMakesANewSwipeAndLeavesTheFlyingFaceAlone) {
  Swiper& swiper = Build(3);
  // Both swiped the right way, so no loss stops the game in between.
  SwipeFace* first = swiper.FaceToSwipe;
  const float firstWay = BelongsLeft(swiper) ? -2.f : 2.f;
  Drag(firstWay);
  Release({firstWay, 0, 0});
  ASSERT_TRUE(first->flying());
  const float before = first->transform().position().x;
  SwipeFace* second = swiper.FaceToSwipe;
  ASSERT_NE(second, first);
  const float secondWay = BelongsLeft(swiper) ? -2.f : 2.f;
  Drag(secondWay);
  EXPECT_EQ(second->direction(), secondWay < 0 ? -1 : 1);
  EXPECT_EQ(first->direction(), firstWay < 0 ? -1 : 1);
  EXPECT_GT(std::abs(first->transform().position().x), std::abs(before));
  EXPECT_EQ(swiper.round, 3);
}

TEST_F(SwipeLevel, ASwipeAfterTheLastFaceTouchesNothingInFlight) {
  Swiper& swiper = Build(1);
  SwipeFace* only = swiper.FaceToSwipe;
  Swipe(false);
  ASSERT_TRUE(swiper.lastOne);
  Drag(-2.f);
  EXPECT_EQ(only->direction(), 1);
}

// Each face swiped its right way (true) or the wrong one (false), one after
// the other as soon as the next is in the middle.
struct RunCase {
  const char* name;
  std::vector<bool> right;
  int wins;
  int losses;
};

class SwipeRuns : public SwipeLevel, public ::testing::WithParamInterface<RunCase> {};

TEST_P(SwipeRuns, AWrongSideLosesAndAllRightWins) {
  const RunCase& c = GetParam();
  Swiper& swiper = Build(static_cast<int>(c.right.size()));
  for (bool right : c.right) {
    ASSERT_NE(swiper.FaceToSwipe, nullptr);
    Swipe(right ? BelongsLeft(swiper) : !BelongsLeft(swiper));
  }
  Frames(60);
  EXPECT_EQ(flow->wins, c.wins);
  EXPECT_EQ(flow->losses, c.losses);
  EXPECT_EQ(engine::Prefs::GetInt(minigames::kSwiperLevelKey), c.wins);
}

INSTANTIATE_TEST_SUITE_P(
    Swipe, SwipeRuns,
    ::testing::Values(RunCase{"AllRightWins", {true, true, true}, 1, 0}, RunCase{"OneRightWins", {true}, 1, 0},
                      RunCase{"TheFirstWrongLoses", {false, true, true}, 0, 1},
                      // The second face is still on its way when the first lands right.
                      RunCase{"TheLastWrongLosesThoughTheOneBeforeLandsRight", {true, false}, 0, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// A store from another build of the lists may hold a place past this one's end.
TEST_F(SwipeLevel, AStoredLevelPastTheListPlaysTheLastAndWrapsOnAWin) {
  engine::Prefs::SetInt(minigames::kSwiperLevelKey, 9);
  Swiper& swiper = Build(1);
  EXPECT_EQ(swiper.current_level, 1);
  Swipe(BelongsLeft(swiper));
  Frames(60);
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(engine::Prefs::GetInt(minigames::kSwiperLevelKey), 0);
}

TEST_F(SwipeLevel, ZonesShowWhoGoesWhereAndColourTheVerdict) {
  Swiper& swiper = Build(2);
  EXPECT_EQ(swiper.left->winFace->shown(), 0);
  EXPECT_EQ(swiper.right->winFace->shown(), 1);
  const bool left = BelongsLeft(swiper);
  minigames::SwipeController* zone = left ? swiper.left : swiper.right;
  Swipe(left);
  Frames(4);
  EXPECT_EQ(zone->sr->color.g, minigames::kSwipeRightColour.g);
  Frames(40);  // out the far side: the zone calms down
  EXPECT_EQ(zone->sr->color.g, zone->firstColor.g);
}

TEST_F(SwipeLevel, AStrokeThatStartsOnTheInterfaceNeverSwipes) {
  Swiper& swiper = Build(3);
  bool overButton = true;
  engine::Physics::Current().interfaceCovers = [&](glm::vec2) { return overButton; };
  Press({0, 0, 0});
  overButton = false;  // the finger slides off the button onto the level
  MoveTo({3, 0, 0});
  EXPECT_EQ(swiper.round, 1);
  Release({3, 0, 0});
  Drag(3.f);
  EXPECT_EQ(swiper.round, 2) << "a stroke on the level itself swipes";
}

TEST_F(SwipeLevel, SwipesAreIgnoredWhileAnotherSubLevelIsCurrent) {
  Swiper& swiper = Build(3);
  flow->current = world.CreateObject("Another sub-level");
  SwipeFace* first = swiper.FaceToSwipe;
  Swipe(false);
  EXPECT_FALSE(first->flying());
  EXPECT_EQ(swiper.round, 1);
}

}  // namespace
}  // namespace minigames_test
