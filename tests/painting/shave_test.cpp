// Shaving counts ticks of contact with the beard, leaves pooled razor marks,
// and cycles its level counter.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sprite_mask.h"
#include "engine/store/prefs.h"
#include "minigames/painting/painting_level_builder.h"
#include "minigames/painting/shave.h"
#include "minigames/painting/shave_level_builder.h"
#include "tests/painting/painting_fixture.h"

namespace painting_test {
namespace {

nlohmann::json Record(int winSteps) {
  return {{"builder", "shave"},
          {"face", "art/painting/shave/man_brown.svg"},
          {"beard", "art/painting/shave/beard_full.svg"},
          {"beard_area", {58, 118, 198, 250}},
          {"win_steps", winSteps},
          {"levels", {"a", "b", "c"}}};
}

class Shaving : public PaintingWorld {
 protected:
  engine::GameObject& Build(int winSteps) {
    // The level is built through Instantiate and then given one frame, so its components are
    // running before a test touches them.
    engine::GameObject* level = world.Instantiate(
        [&](engine::Transform* parent) { return painting::BuildShaveLevel(Record(winSteps), parent); });
    Frame();
    return *level;
  }
  // Counts the marks in play. Those waiting in the pool are not found, which is why a fresh level
  // gives 0 although its objects already exist.
  std::size_t MarksShown() const { return world.FindObjectsOfType<engine::SpriteMask>().size(); }
  // The middle of the beard, below the mouth.
  const glm::vec3 chin{0, painting::kPictureY - 2.6f, 0};
};

TEST_F(Shaving, IsWonOnTheThirtiethTickOfContact) {
  engine::LogCapture log;
  Build(30);
  engine::GameObject* beard = world.FindWithTag(Shave::kBeardTag);
  ASSERT_NE(beard, nullptr);
  // Taken once the level is built, so it includes the pool. A mark created during the shave would
  // raise it.
  const std::size_t objects = world.ObjectCount();
  EXPECT_EQ(MarksShown(), 0u);
  Press(chin);
  // The press is tick 1 and this loop adds ticks 2 to 29, so the next Hold() is the thirtieth.
  for (int tick = 2; tick < 30; ++tick) Hold();
  EXPECT_EQ(flow->wins, 0) << "29 ticks";
  EXPECT_TRUE(beard->activeSelf());
  Hold();
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(Shave::Instance->steps, 30);
  EXPECT_FALSE(beard->activeSelf()) << "the beard is hidden on the win";
  EXPECT_EQ(log.Count("SHAVE!!"), 30);
  EXPECT_EQ(MarksShown(), 30u) << "one razor mark per tick";
  EXPECT_EQ(world.ObjectCount(), objects) << "every mark comes from the pool";
  Hold();
  EXPECT_EQ(Shave::Instance->steps, 30) << "nothing more once won";
}

TEST_F(Shaving, TouchingTheFaceAboveTheBeardShavesNothing) {
  Build(5);
  Press({0, painting::kPictureY + 2.5f, 0});
  // Twenty ticks against a goal of five: contact that counted here would have won long before the
  // end.
  for (int i = 0; i < 20; ++i) Hold();
  EXPECT_EQ(Shave::Instance->steps, 0);
  EXPECT_EQ(flow->wins, 0);
}

TEST_F(Shaving, ASecondShaveRemovesItselfAndTheFirstServesBoth) {
  engine::GameObject& first = Build(40);
  Shave* kept = Shave::Instance.get();
  // The second level's component finds Instance taken. It hands its goal of 10 to the first one,
  // replacing 40, and leaves that object in charge.
  Build(10);
  EXPECT_EQ(Shave::Instance.get(), kept);
  EXPECT_EQ(&Shave::Instance->gameObject(), &first);
  EXPECT_EQ(Shave::Instance->WinSteps, 10) << "the later level's steps, the count kept";
}

TEST_F(Shaving, WithoutABeardTheLevelIsStillWon) {
  engine::GameObject* holder = world.CreateObject("Shave");
  auto* shave = holder->AddComponent<Shave>();
  Frame();
  shave->Init(3);
  EXPECT_FALSE(shave->Beard);
  // Nothing here carries the beard tag, so the win must not depend on having a beard to hide.
  shave->WinShave();
  EXPECT_EQ(flow->wins, 1);
}

struct CycleCase {
  int stored;
  int next;
};

class ShaveLevelCycle : public PaintingWorld, public testing::WithParamInterface<CycleCase> {};

TEST_P(ShaveLevelCycle, ThreeLevelsGoRoundInTurn) {
  // Stored before the component exists, so the value is there whenever the component reads it.
  engine::Prefs::SetInt(Shave::kLevelKey, GetParam().stored);
  auto* shave = world.CreateObject("Shave")->AddComponent<Shave>();
  shave->levels = {"a", "b", "c"};
  shave->WinShave();
  EXPECT_EQ(engine::Prefs::GetInt(Shave::kLevelKey), GetParam().next);
}

// The win stores the next index modulo the three levels: 0 becomes 1, 1 becomes 2, and 2 wraps
// round to 0.
INSTANTIATE_TEST_SUITE_P(ZeroOneTwoZero, ShaveLevelCycle,
                         testing::Values(CycleCase{0, 1}, CycleCase{1, 2}, CycleCase{2, 0}));

}  // namespace
}  // namespace painting_test
