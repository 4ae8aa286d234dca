/*
 * Plays the tap mini-game in a simulated world and checks which touches score, when a win is
 * reported and where faces may appear. TapLevel builds a level from a small JSON record, runs the
 * opening frames and hands back the TapTap component; the tests then press and release at world
 * positions and read Rounds, face() and flow->wins. Screen size and the flow's current sub-level
 * are set before building, because they bear on the level from its first frames.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "minigames/reaction/tap_level_builder.h"
#include "minigames/reaction/tap_tap.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::TapTap;

constexpr int kPopInFrames = 20;

class TapLevel : public MiniGameWorld {
 protected:
  // With the default stay of 0 the face waits for a tap; a positive stay makes it move on by
  // itself. The pop-in frames have already run on return, so they count towards that stay.
  TapTap& Build(int rounds, float stay = 0) {
    const nlohmann::json record = {{"builder", "tap"}, {"Rounds", rounds}, {"Stay", stay}, {"pictures", 3}};
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildTapLevel(record, parent); });
    Frames(kPopInFrames);
    return *level->GetComponent<TapTap>();
  }
  void Tap(glm::vec3 at) {
    Press(at);
    Release(at);
  }
  engine::GameObject* level = nullptr;
};

enum class Touch { TheFace, ACoverOnAnotherLayer, EmptySky, ThroughAPopup };

struct TapCase {
  const char* name;
  int rounds;
  Touch touch;
  int wins;
  int roundsLeft;
  // Compared by pointer, so it is also false when the last hit leaves no face at all.
  bool sameFaceStays;  // the face tapped is still the one shown
  bool aFaceShown;
};

class TapTouches : public TapLevel, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTouches, OnlyAHitOnTheFaceItselfCounts) {
  const TapCase& c = GetParam();
  TapTap& tap = Build(c.rounds);
  engine::GameObject* face = tap.face();
  ASSERT_NE(face, nullptr);
  const glm::vec3 at = face->transform().position();
  if (c.touch == Touch::ACoverOnAnotherLayer) {
    // A sign between the camera and the face, on the default layer.
    engine::GameObject* cover = world.CreateObject("Cover");
    // Same x and y as the face but one unit nearer the camera, so the tap meets the cover first.
    cover->transform().SetPosition(at + glm::vec3(0, 0, -1));
    cover->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.2f};
  }
  // Reports every screen point as covered by interface. It is installed after Build, so only the
  // tap is affected.
  if (c.touch == Touch::ThroughAPopup) engine::Physics::Current().interfaceCovers = [](glm::vec2) { return true; };
  Tap(c.touch == Touch::EmptySky ? at + glm::vec3(0, 9, 0) : at);
  EXPECT_EQ(flow->wins, c.wins);
  EXPECT_EQ(tap.Rounds, c.roundsLeft);
  EXPECT_EQ(tap.face() == face, c.sameFaceStays);
  EXPECT_EQ(tap.face() != nullptr, c.aFaceShown);
}

INSTANTIATE_TEST_SUITE_P(
    Tap, TapTouches,
    ::testing::Values(TapCase{"OneRoundWinsOnTheFirstHitWithNoNewFace", 1, Touch::TheFace, 1, 0, false, false},
                      TapCase{"AHitCountsDownAndTheNextFacePops", 3, Touch::TheFace, 0, 2, false, true},
                      TapCase{"ACoverOnAnotherLayerTakesTheTap", 3, Touch::ACoverOnAnotherLayer, 0, 3, true, true},
                      TapCase{"AMissDoesNothing", 3, Touch::EmptySky, 0, 3, true, true},
                      TapCase{"APopupOverTheFaceTakesTheTap", 1, Touch::ThroughAPopup, 0, 1, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TapLevel, EveryHitCountsAndTheLastWinsOnce) {
  TapTap& tap = Build(3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(tap.face(), nullptr);
    Tap(tap.face()->transform().position());
    // Lets the next face pop in before it is tapped. After the third hit it also gives a repeated
    // win time to show up in the count.
    Frames(kPopInFrames);
  }
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(tap.face(), nullptr);
}

TEST_F(TapLevel, AFaceLeftAloneHopsElsewhereWithoutCounting) {
  TapTap& tap = Build(3, 0.5f);
  ASSERT_NE(tap.face(), nullptr);
  const glm::vec3 first = tap.face()->transform().position();
  // Together with the 20 frames inside Build, 40 have run since the level was made.
  Frames(20);  // past the half second, short of the second hop
  ASSERT_NE(tap.face(), nullptr);
  // The new place is at least one face size away, so the hop is plain to see; the 0.99 leaves room
  // for float rounding.
  EXPECT_GE(glm::distance(tap.face()->transform().position(), first), tap.faceSize * 0.99f);
  EXPECT_EQ(tap.Rounds, 3);
  EXPECT_EQ(flow->wins, 0);
}

TEST_F(TapLevel, WaitsForItsTurnInARow) {
  flow->current = world.CreateObject("Another sub-level");
  const nlohmann::json record = {{"builder", "tap"}, {"Rounds", 2}, {"Stay", 0}, {"pictures", 2}};
  level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildTapLevel(record, parent); });
  // Longer than the 20 frames after which the other tests expect a face, so a null face means
  // waiting and not a slow start.
  Frames(30);
  EXPECT_EQ(level->GetComponent<TapTap>()->face(), nullptr);
}

// Faces must land whole on screen, clear of the title, on any phone: the
// margins are set on a 1080-wide screen and scale with it.
class TapPlaces : public TapLevel, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(TapPlaces, EveryFaceIsWhollyOnScreenBelowTheTitle) {
  // Must come before Build, or the first face would be placed for the old screen shape.
  world.screen().Resize(GetParam().x, GetParam().y);
  TapTap& tap = Build(3, 0.05f);
  const float halfHeight = camera->orthographicSize;
  // The orthographic size is half the view's height, so width follows from the aspect: 1080x1920
  // gives 0.5625 of the half height, 720x1560 only about 0.46.
  const float halfWidth = halfHeight * static_cast<float>(GetParam().x) / static_cast<float>(GetParam().y);
  // The short stay keeps the face hopping, so the loop samples many places and not just the first.
  for (int hop = 0; hop < 60; ++hop) {
    ASSERT_NE(tap.face(), nullptr);
    const glm::vec3 at = tap.face()->transform().position();
    const float half = tap.faceSize / 2;
    EXPECT_LE(std::abs(at.x) + half, halfWidth) << at.x;
    EXPECT_GE(at.y - half, -halfHeight) << at.y;
    EXPECT_LE(at.y + half, 5.5f) << at.y;  // the title sits at 6.4
    Frames(4);
  }
}

INSTANTIATE_TEST_SUITE_P(Tap, TapPlaces,
                         ::testing::Values(glm::ivec2(1080, 1920), glm::ivec2(540, 960), glm::ivec2(720, 1560)));

}  // namespace
}  // namespace minigames_test
