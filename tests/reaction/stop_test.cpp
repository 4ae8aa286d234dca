/*
 * Plays the stop game on levels built from small records made in the test. The game cycles through
 * a shuffled list of pictures until a tap stops it: on the target that wins, on another picture it
 * shows a miss and the next tap resumes. Tests that need a certain outcome call RunUntil just
 * before Tap, since the picture showing when the tap lands decides it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics.h"
#include "minigames/reaction/stop_level_builder.h"
#include "minigames/reaction/stop_play.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::StopPlay;

class StopLevel : public MiniGameWorld {
 protected:
  // No frame has run when this returns, so the level has not started yet; speed is the seconds
  // each picture stays.
  StopPlay& Build(int pictures, int repetitions, float speed = 0.3f) {
    const nlohmann::json record = {
        {"builder", "stop"}, {"pictures", pictures}, {"repetitions", repetitions}, {"Speed", speed}};
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildStopLevel(record, parent); });
    return *level->GetComponent<StopPlay>();
  }
  void Tap() {
    Press({0, -3.7f, 0});
    Release({0, -3.7f, 0});
  }
  // Runs frames until the cycling face is (or is not) the target, and will
  // still be on the next frame, when the tap lands.
  bool RunUntil(StopPlay& stop, bool match) {
    // 600 frames are 10 s, or about 33 pictures at 0.3 s each, enough to go round these short
    // lists several times.
    for (int i = 0; i < 600; ++i) {
      if ((stop.left->shown() == stop.target()) == match && stop.T > 2.f / 60) return true;
      Frame();
    }
    return false;
  }
  engine::GameObject* level = nullptr;
};

// The list holds each picture once plus the repetitions of the target: 5 pictures and 4
// repetitions give 9 entries, 5 of them the target.
struct ListCase {
  int pictures;
  int repetitions;
  int entries;
  int targets;
};

class StopLists : public StopLevel, public ::testing::WithParamInterface<ListCase> {};

TEST_P(StopLists, TheShuffledListHoldsTheExtraCopiesOfTheTarget) {
  const ListCase& c = GetParam();
  StopPlay& stop = Build(c.pictures, c.repetitions);
  EXPECT_EQ(static_cast<int>(stop.sprites.size()), c.entries);
  EXPECT_EQ(std::count(stop.sprites.begin(), stop.sprites.end(), stop.target()), c.targets);
  for (int picture = 0; picture < c.pictures; ++picture)
    EXPECT_NE(std::find(stop.sprites.begin(), stop.sprites.end(), picture), stop.sprites.end()) << picture;
}

INSTANTIATE_TEST_SUITE_P(Stop, StopLists,
                         ::testing::Values(ListCase{5, 4, 9, 5}, ListCase{3, 0, 3, 1}, ListCase{2, 6, 8, 7}));

TEST_F(StopLevel, AMissShowsNotEqualAndTheNextTapResumesWithTheFollowingPicture) {
  StopPlay& stop = Build(4, 1);
  ASSERT_TRUE(RunUntil(stop, false));
  Tap();
  ASSERT_TRUE(stop.stop);
  EXPECT_EQ(stop.sign(), StopPlay::Sign::Miss);
  EXPECT_EQ(flow->wins, 0);
  // This is a place in the list, not a picture; neighbouring entries may show the same face.
  const int stoppedOn = stop.current_face;
  // A running cycle would pass about three pictures in this second.
  Frames(60);
  EXPECT_EQ(stop.current_face, stoppedOn);
  Tap();
  EXPECT_FALSE(stop.stop);
  EXPECT_EQ(stop.sign(), StopPlay::Sign::Normal);
  Frames(30);  // a little more than the 0.3 s left on the picture
  // The remainder wraps the end: with 4 + 1 = 5 entries, place 4 is followed by 0.
  EXPECT_EQ(stop.current_face, (stoppedOn + 1) % static_cast<int>(stop.sprites.size()));
}

TEST_F(StopLevel, AMatchWinsOnceAndLaterTapsAreIgnored) {
  StopPlay& stop = Build(3, 2);
  ASSERT_TRUE(RunUntil(stop, true));
  Tap();
  EXPECT_TRUE(stop.Win);
  EXPECT_EQ(stop.sign(), StopPlay::Sign::Match);
  // After a miss these taps would resume and stop the cycle again; after a win they must change
  // nothing.
  Tap();
  Tap();
  EXPECT_TRUE(stop.stop);
  EXPECT_EQ(flow->wins, 1);
}

TEST_F(StopLevel, ATapOnTheInterfaceLeavesTheCycleRunning) {
  StopPlay& stop = Build(4, 1);
  engine::Physics::Current().interfaceCovers = [](glm::vec2) { return true; };
  Frames(2);
  Tap();
  EXPECT_FALSE(stop.stop);
  EXPECT_EQ(flow->wins, 0);
}

TEST_F(StopLevel, NeitherCyclesNorStopsWhileAnotherSubLevelIsCurrent) {
  StopPlay& stop = Build(4, 1);
  // One frame lets the level start while it is still current, so the standstill below comes from
  // losing its turn.
  Frame();
  ASSERT_TRUE(stop.started());
  const int shown = stop.current_face;
  flow->current = world.CreateObject("Another sub-level");
  Frames(60);
  EXPECT_EQ(stop.current_face, shown);
  Tap();
  EXPECT_FALSE(stop.stop);
}

}  // namespace
}  // namespace minigames_test
