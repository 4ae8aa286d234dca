#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "minigames/packing/suitcase_item.h"
#include "minigames/packing/suitcase_level_builder.h"
#include "minigames/packing/suitcase_manager.h"
#include "minigames/packing/suitcase_solver.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::SuitcaseItem;
using minigames::SuitcaseManager;

// The lining is 8.4 x 5; a camera is 2.5 x 1.8 and a shirt 2.8 x 2.6.
constexpr glm::vec2 kLeftSlot{-2.7f, 1.1f};
constexpr glm::vec2 kRightSlot{2.0f, 1.2f};

nlohmann::json Item(const char* item, glm::vec2 at, glm::vec2 slot) {
  return {{"item", item}, {"at", {at.x, at.y}}, {"slot", {slot.x, slot.y}}};
}

// A suitcase with the given items laid out on the rug below it.
class Suitcase : public MiniGameWorld {
 protected:
  void Build(nlohmann::json items) {
    const nlohmann::json record = {{"builder", "suitcase"}, {"colour", "#ff4f5e"}, {"items", std::move(items)}};
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildSuitcaseLevel(record, parent); });
    manager = level->GetComponent<SuitcaseManager>();
    Frames(3);
  }
  void BuildThree() {
    Build({Item("camera", {-3, -4}, kRightSlot), Item("shirt", {0.5f, -4}, kLeftSlot),
           Item("camera", {3.5f, -7}, {2.0f, -1.2f})});
  }
  SuitcaseItem& At(int i) const { return *manager->Items()[static_cast<std::size_t>(i)]; }
  glm::vec3 InSuitcase(glm::vec2 p) const { return level->transform().Find("Suitcase")->position() + glm::vec3(p, 0); }
  // Presses the item's middle and drags it there in small steps; the finger
  // stays down.
  void DragTo(int i, glm::vec3 to) {
    const glm::vec3 from = At(i).transform().position();
    Press(from);
    for (int s = 1; s <= 12; ++s) MoveTo(from + (to - from) * (static_cast<float>(s) / 12.f));
    Frames(3);  // a few fixed steps at rest
  }
  void Drop(int i, glm::vec3 to) {
    DragTo(i, to);
    Release(to);
    Frames(2);
  }
  engine::Color Colour(int i) const { return At(i).Renderer()->color; }

  engine::GameObject* level = nullptr;
  SuitcaseManager* manager = nullptr;
};

struct Placement {
  const char* name;
  glm::vec2 where;  // the dragged camera's middle, from the lining's middle
  bool correct;
  bool green;  // else red, while still held
  bool shirtPacked;
};

class PlacingOneItem : public Suitcase, public ::testing::WithParamInterface<Placement> {};

// A shirt is packed at the left; the camera is dragged to each place.
TEST_P(PlacingOneItem, ShowsWhereItLiesWhileHeldAndCountsOnRelease) {
  BuildThree();
  Drop(1, InSuitcase(kLeftSlot));
  ASSERT_TRUE(At(1).PositionCorrect());
  DragTo(0, InSuitcase(GetParam().where));
  EXPECT_EQ(Colour(0), GetParam().green ? SuitcaseItem::Green() : SuitcaseItem::Red());
  Release(InSuitcase(GetParam().where));
  Frames(2);
  EXPECT_EQ(At(0).PositionCorrect(), GetParam().correct);
  EXPECT_EQ(At(1).PositionCorrect(), GetParam().shirtPacked);
  EXPECT_EQ(Colour(0), GetParam().correct ? engine::Color::White() : SuitcaseItem::Red());
  EXPECT_EQ(flow->wins, 0);  // the third item is still on the rug
}

INSTANTIATE_TEST_SUITE_P(Suitcase, PlacingOneItem,
                         ::testing::Values(Placement{"WhollyInsideAndClear", kRightSlot, true, true, true},
                                           Placement{"OverTheRightEdge", {3.6f, 1.2f}, false, false, true},
                                           Placement{"OverTheTopEdge", {2.0f, 2.2f}, false, false, true},
                                           Placement{"OnThePackedShirt", {-1.8f, 1.1f}, false, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Suitcase, ItemsLyingOnEachOtherStayRedUntilSeparatedThenBothCount) {
  Build({Item("camera", {-3, -4}, kRightSlot), Item("shirt", {0.5f, -4}, kLeftSlot)});
  Drop(1, InSuitcase(kLeftSlot));
  Drop(0, InSuitcase({-1.8f, 1.1f}));
  EXPECT_FALSE(At(0).PositionCorrect());
  EXPECT_FALSE(At(1).PositionCorrect());
  EXPECT_EQ(Colour(1), SuitcaseItem::Red());
  Frames(30);  // resting on each other changes nothing
  EXPECT_EQ(Colour(0), SuitcaseItem::Red());
  EXPECT_EQ(flow->wins, 0);
  // Pulling the camera clear re-reads both: the shirt is packed again at once.
  DragTo(0, InSuitcase(kRightSlot));
  EXPECT_TRUE(At(1).PositionCorrect());
  EXPECT_EQ(Colour(1), engine::Color::White());
  EXPECT_EQ(Colour(0), SuitcaseItem::Green());
  Release(InSuitcase(kRightSlot));
  Frame();
  EXPECT_EQ(flow->wins, 1);
}

// Two items left lying on each other stay unpacked however often a third
// one passes over either of them and away.
TEST_F(Suitcase, AThirdItemPassingOverAnOverlapDoesNotClearIt) {
  BuildThree();
  Drop(1, InSuitcase(kLeftSlot));
  Drop(2, InSuitcase({-1.5f, 0}));  // half on the shirt
  ASSERT_FALSE(At(1).PositionCorrect());
  Drop(0, InSuitcase({-3.0f, 2.0f}));  // on the shirt alone
  Drop(0, InSuitcase({0.5f, -1.5f}));  // on the second camera alone
  Drop(0, InSuitcase({2.0f, -1.3f}));  // clear of both
  EXPECT_TRUE(At(0).PositionCorrect());
  EXPECT_FALSE(At(1).PositionCorrect());
  EXPECT_FALSE(At(2).PositionCorrect());
  EXPECT_EQ(Colour(1), SuitcaseItem::Red());
  EXPECT_EQ(flow->wins, 0);
}

TEST_F(Suitcase, OneItemOutsideBlocksTheWinAndTheLastReleaseWinsOnce) {
  BuildThree();
  Drop(0, InSuitcase(kRightSlot));
  Drop(1, InSuitcase(kLeftSlot));
  EXPECT_EQ(flow->wins, 0);
  Drop(2, InSuitcase({2.0f, -3.0f}));  // half out over the bottom edge
  EXPECT_EQ(flow->wins, 0);
  Drop(2, InSuitcase({2.0f, -1.2f}));
  EXPECT_EQ(flow->wins, 1);
  EXPECT_TRUE(manager->Won());
  manager->CheckWin();
  EXPECT_EQ(flow->wins, 1);
}

// An item flicked out of the suitcase between two steps never reads as
// being partly inside; leaving the suitcase must still unpack it.
TEST_F(Suitcase, AnItemCarriedOutInOneStepIsNoLongerPacked) {
  Build({Item("camera", {-3, -4}, kRightSlot), Item("shirt", {0.5f, -4}, kLeftSlot)});
  Drop(1, InSuitcase(kLeftSlot));
  DragTo(0, InSuitcase(kRightSlot));
  ASSERT_TRUE(At(0).PositionCorrect());
  MoveTo({3.5f, -6, 0});
  Frames(3);
  Release({3.5f, -6, 0});
  Frame();
  EXPECT_FALSE(At(0).PositionCorrect());
  EXPECT_EQ(flow->wins, 0);
}

// The finger lets go on the frame after its last move, before any fixed
// step has seen the item there: the release measures it again.
TEST_F(Suitcase, AReleaseRightAfterAMoveOverTheEdgeDoesNotCount) {
  Build({Item("camera", {-3, -4}, kRightSlot)});
  DragTo(0, InSuitcase(kRightSlot));
  ASSERT_TRUE(At(0).PositionCorrect());
  world.input().PointerMove(Screen(InSuitcase({3.6f, 1.2f})));
  world.Frame(0.001);
  world.input().BeginFrame();
  world.input().PointerRelease(Screen(InSuitcase({3.6f, 1.2f})));
  world.Frame(0.001);
  world.input().BeginFrame();
  EXPECT_FALSE(At(0).PositionCorrect());
  EXPECT_EQ(flow->wins, 0);
}

TEST_F(Suitcase, ItemsIgnoreTheFingerWhileAnotherSubLevelIsCurrent) {
  Build({Item("camera", {-3, -4}, kRightSlot)});
  flow->current = world.CreateObject("Other");
  const glm::vec3 start = At(0).transform().position();
  Drop(0, InSuitcase(kRightSlot));
  EXPECT_EQ(At(0).transform().position(), start);
  EXPECT_EQ(flow->wins, 0);
}

struct BadRecord {
  const char* name;
  nlohmann::json record;
  const char* field;
};

class BadSuitcaseRecord : public ::testing::TestWithParam<BadRecord> {};

TEST_P(BadSuitcaseRecord, NamesTheField) {
  const nlohmann::json catalogue = engine::LoadJsonFile(ContentDir() / minigames::kSuitcaseItemsFile);
  try {
    minigames::ReadSuitcaseRecord(GetParam().record, catalogue);
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), GetParam().field);
  }
}

nlohmann::json Record(nlohmann::json items, const char* colour = "#ff4f5e") {
  return {{"colour", colour}, {"items", std::move(items)}};
}

INSTANTIATE_TEST_SUITE_P(
    Suitcase, BadSuitcaseRecord,
    ::testing::Values(BadRecord{"UnknownItem", Record({Item("piano", {0, -4}, {0, 0})}), "items[0].item"},
                      BadRecord{"SlotOverTheEdge", Record({Item("shirt", {0, -4}, {3.0f, 0})}), "items[0].slot"},
                      BadRecord{"ColourNotHex", Record({Item("shirt", {0, -4}, {0, 0})}, "red"), "colour"},
                      BadRecord{"ColourWithJunk", Record({Item("shirt", {0, -4}, {0, 0})}, "#12345z"), "colour"},
                      BadRecord{"NoItems", Record(nlohmann::json::array()), "items"},
                      BadRecord{"EightItems", Record(std::vector<nlohmann::json>(8, Item("hat", {0, -4}, {0, 0}))),
                                "items"}),
    [](const auto& p) { return std::string(p.param.name); });

class ShippedSuitcases : public MiniGameWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedSuitcases, TheBotPacksEveryItemAndWinsOnce) {
  const nlohmann::json record =
      engine::LoadJsonFile(ContentDir() / "levels/templates" / (std::string(GetParam()) + ".json"));
  engine::GameObject* level =
      world.Instantiate([&](engine::Transform* parent) { return minigames::BuildSuitcaseLevel(record, parent); });
  const auto& items = level->GetComponent<SuitcaseManager>()->Items();
  minigames::SuitcaseSolver solver;
  ASSERT_TRUE(solver.Handles(*level));
  Frame();
  ASSERT_GE(items.size(), 4u);
  ASSERT_LE(items.size(), 7u);
  PlaySolver(solver, *level, false, 60 * 30);
  EXPECT_EQ(flow->wins, 1);
  Frames(40);  // the win's bounce leaves everything packed
  for (const auto& item : items) EXPECT_TRUE(item->PositionCorrect()) << item->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(Suitcase, ShippedSuitcases, ::testing::Values("suitcase_01", "suitcase_02", "suitcase_03"));

}  // namespace
}  // namespace minigames_test
