// Remember the order: the countdown, the drop that fills the last slot
// deciding, a face moved between slots, and the bot winning (or losing on
// purpose) every shipped layout through real drags.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/content/content_error.h"
#include "engine/store/prefs.h"
#include "minigames/memory/memorize_it.h"
#include "minigames/memory/memorize_level_builder.h"
#include "minigames/memory/memorize_solver.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::MemorizeIt;

// One layout with a three-second wait. RandomPositions uses each place from 0 to 3 once, as the
// reader demands. The outer braces around the level make Levels a list of one.
nlohmann::json FourFaces() {
  return {{"builder", "memorize_it"},
          {"Levels",
           {{{"TimeWaiting", 3}, {"Faces", 4}, {"RandomPositions", {2, 0, 3, 1}}, {"DistanceBetweenFaces", 2.6}}}}};
}

class RememberRow : public MiniGameWorld {
 protected:
  MemorizeIt& Build(const nlohmann::json& record) {
    level = world.Instantiate([&](engine::Transform* p) { return minigames::BuildMemorizeLevel(record, p); });
    Frame();
    return game();
  }
  // Started, counted down and slid away: the faces are ready to drag.
  MemorizeIt& Ready(const nlohmann::json& record) {
    Build(record).StartMinigame();
    // Three seconds of counting at 60 frames a second, then one more for the row to slide away. A
    // longer TimeWaiting in the record would need more frames here.
    Frames(60 * 3 + 60);
    return game();
  }
  MemorizeIt& game() const { return *level->GetComponent<MemorizeIt>(); }
  // Reads the position at the moment of the call, so after a drop it gives the place where the
  // face ended up. k is the face's own number, not its place in the row.
  glm::vec3 FaceAt(int k) const { return game().faces()[static_cast<std::size_t>(k)]->transform().position(); }
  glm::vec3 SlotAt(int s) const { return game().Solutions[static_cast<std::size_t>(s)]->transform().position(); }
  // A finger drag, held over the target for a few frames so the trigger
  // under the face meets the slot.
  void Drag(glm::vec3 from, glm::vec3 to) {
    Press(from);
    for (int i = 1; i <= 10; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 10));
    for (int i = 0; i < 3; ++i) MoveTo(to);
    Release(to);
  }
  // The level built last. game(), FaceAt and SlotAt all go through it, so Build or Ready has to
  // come first.
  engine::GameObject* level = nullptr;
};

TEST_F(RememberRow, TheCountdownShowsWholeSecondsThenGoes) {
  MemorizeIt& memo = Build(FourFaces());
  ASSERT_NE(memo.CounterText, nullptr);
  EXPECT_EQ(memo.CounterText->text, "3");
  Frames(30);
  EXPECT_EQ(memo.CounterText->text, "3") << "nothing counts before the level starts";
  memo.StartMinigame();
  Frame();
  // The text drops fractions: one frame after the start 3 - 1/60 is left, which shows as 2. That
  // is why 0 stays up for the whole last second while started() is still false.
  EXPECT_EQ(memo.CounterText->text, "2");
  Frames(60);
  EXPECT_EQ(memo.CounterText->text, "1");
  Frames(60);
  EXPECT_EQ(memo.CounterText->text, "0");
  EXPECT_FALSE(memo.started());
  Frames(60);
  EXPECT_TRUE(memo.started());
  EXPECT_FALSE(memo.CounterText->gameObject().activeSelf());
}

TEST_F(RememberRow, AFaceCannotBeMovedBeforeTheRowHasGone) {
  Build(FourFaces()).StartMinigame();
  const glm::vec3 home = FaceAt(0);
  Drag(home, home + glm::vec3(0, -3, 0));
  // The drag is over long before the three-second count, and the exact comparison allows no drift
  // at all.
  EXPECT_EQ(FaceAt(0), home);
}

struct FourDrops {
  const char* name;
  std::array<int, 4> slotOf;  // the slot each face 0..3 is dropped on, in that order
  // Face k belongs on slot k, so {0, 1, 2, 3} wins whatever RandomPositions says.
  bool wins;
};

class FourSlots : public RememberRow, public ::testing::WithParamInterface<FourDrops> {};

// A wrong face is not judged when it lands: AllShifted is wrong from the first drop, yet nothing
// may be decided until all four slots are filled.
TEST_P(FourSlots, ThreeDropsDecideNothingTheFourthDecides) {
  Ready(FourFaces());
  for (int k = 0; k < 4; ++k) {
    Drag(FaceAt(k), SlotAt(GetParam().slotOf[static_cast<std::size_t>(k)]));
    if (k < 3) {
      ASSERT_EQ(flow->wins + flow->losses, 0) << "after drop " << k;
    }
  }
  EXPECT_EQ(flow->wins, GetParam().wins ? 1 : 0);
  EXPECT_EQ(flow->losses, GetParam().wins ? 0 : 1);
  EXPECT_EQ(engine::Prefs::GetInt(MemorizeIt::MemorizeItKey), 0);  // one layout: a win wraps, a loss keeps
}

INSTANTIATE_TEST_SUITE_P(Memorize, FourSlots,
                         ::testing::Values(FourDrops{"AllRight", {0, 1, 2, 3}, true},
                                           FourDrops{"LastTwoSwapped", {0, 1, 3, 2}, false},
                                           FourDrops{"AllShifted", {1, 2, 3, 0}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RememberRow, AFaceMovedOnToAnotherSlotEmptiesTheFirst) {
  MemorizeIt& memo = Ready(FourFaces());
  Drag(FaceAt(0), SlotAt(1));
  ASSERT_TRUE(memo.Solutions[1]->HasFace());
  // FaceAt(0) is now where the first drop left the face, so this drag picks it up from slot 1.
  // Slot 1 must let go of it, or one face would count as filling two slots.
  Drag(FaceAt(0), SlotAt(0));
  EXPECT_FALSE(memo.Solutions[1]->HasFace());
  EXPECT_TRUE(memo.Solutions[0]->IsCorrectFace());
  EXPECT_EQ(flow->wins + flow->losses, 0);
}

TEST_F(RememberRow, ADropOnAFilledSlotSendsTheFaceBackToItsPlace) {
  MemorizeIt& memo = Ready(FourFaces());
  Drag(FaceAt(0), SlotAt(0));
  const glm::vec3 home = FaceAt(1);
  Drag(home, SlotAt(0));
  // The slot must still hold the first face, not the late one.
  EXPECT_EQ(memo.Solutions[0]->face, memo.faces()[0]->GetComponent<DragFace>());
  EXPECT_FLOAT_EQ(FaceAt(1).x, home.x);
  EXPECT_FLOAT_EQ(FaceAt(1).y, home.y);
}

TEST(MemorizeRecord, RefusesAnOrderThatSendsTwoFacesToOnePlace) {
  nlohmann::json record = FourFaces();
  // Place 2 is given twice and place 3 never, so two faces would share a spot.
  record["Levels"][0]["RandomPositions"] = {2, 0, 2, 1};
  try {
    minigames::ReadMemorizeLevels(record);
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), "Levels[0].RandomPositions");
  }
}

// The parameter is whether the bot should lose on purpose.
class ShippedRows : public RememberRow, public ::testing::WithParamInterface<bool> {};

TEST_P(ShippedRows, TheBotPlaysEveryLayoutToItsEnd) {
  const bool lose = GetParam();
  const nlohmann::json record = engine::LoadJsonFile(ContentDir() / "levels/templates/memorize_it.json");
  const int count = static_cast<int>(record.at("Levels").size());
  ASSERT_GE(count, 4);
  minigames::MemorizeSolver solver;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    // A new flow for each layout starts the counts at zero, and it is in place before Build makes
    // the level that reports to it.
    flow = std::make_unique<CountingFlow>();
    // The stored number chooses the layout that Build sets up, so it has to be written first.
    engine::Prefs::SetInt(MemorizeIt::MemorizeItKey, i);
    Build(record).StartMinigame();
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, lose, 60 * 30);
    EXPECT_EQ(flow->wins, lose ? 0 : 1);
    EXPECT_EQ(flow->losses, lose ? 1 : 0);
    // A win moves on to the next layout and wraps after the last: with 4 layouts, 3 leads to 0. A
    // loss keeps the same one.
    EXPECT_EQ(engine::Prefs::GetInt(MemorizeIt::MemorizeItKey), lose ? i : (i + 1) % count);
    // The next round overwrites level, so the old one is destroyed first; otherwise its faces and
    // slots would still be in the world during the next drags.
    world.DestroyImmediate(level);
    Frame();
  }
}

INSTANTIATE_TEST_SUITE_P(Memorize, ShippedRows, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "LosingOnPurpose" : "Winning"; });

}  // namespace
}  // namespace minigames_test
