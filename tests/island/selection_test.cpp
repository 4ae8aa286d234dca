// Choosing islands: where the scene opens, the arrows, the slide of the row,
// refusing finished islands and what gets stored.
#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/main_canvas.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"
#include "tests/island/island_test_support.h"
#include "ui/framework/back_stack.h"

namespace {

using island_test::IslandWorld;
using island_test::MakeIsland;

// Each island has two objects costing 5. The names also begin the store keys, as in
// "northCurrentObjectIndex", so the tests that preset progress depend on them.
std::vector<island::IslandData> ThreeIslands() {
  return {MakeIsland("north", {5, 5}), MakeIsland("east", {5, 5}), MakeIsland("south", {5, 5})};
}

bool Shown(const kit::KitButton& button) { return button.rect->gameObject().activeSelf(); }

// Island i stands at x = -20 * i under the pivot, so the pivot has to reach 20 * i to bring it in
// front of the camera: 20 for island 1, 40 for island 2.
float PivotX(const IslandWorld& w) { return w.scene.controller->_islandsPivot->position().x; }

TEST(IslandSelection, FirstLaunchOpensTheFirstIslandReadyToFill) {
  IslandWorld w;
  w.Build(ThreeIslands());
  EXPECT_EQ(w.scene.controller->currentIslandIndex(), 0);
  EXPECT_TRUE(w.scene.ui.filler->activeSelf());
  EXPECT_FALSE(w.scene.ui.chooser->activeSelf());
  EXPECT_TRUE(w.object(0, 0)._isActive);
  EXPECT_EQ(w.island(0)._activePartIndex, 0);
  EXPECT_FALSE(w.Stored("CurrentIslandIndex")) << "only leaving an island stores the index";
  // The row stands with island 0 in front of the camera and each next one 20 units to its left.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(w.island(i).transform().position().x, -20.f * static_cast<float>(i)) << i;
}

TEST(IslandSelection, ArrowsHideAtTheEndsAndTheRowSlides) {
  IslandWorld w;
  w.Build(ThreeIslands());
  // The arrows belong to the chooser, and the scene opens on the filler, so each test that browses
  // goes back first.
  w.TapButton(w.scene.ui.back.rect->gameObject());
  ASSERT_TRUE(w.scene.ui.chooser->activeSelf());
  EXPECT_FALSE(Shown(w.scene.ui.previous));
  EXPECT_TRUE(Shown(w.scene.ui.next));

  w.TapButton(w.scene.ui.next.rect->gameObject());
  // The index and the arrows change at once with the tap; only the row takes time to follow.
  EXPECT_EQ(w.scene.controller->currentIslandIndex(), 1);
  EXPECT_TRUE(Shown(w.scene.ui.previous));
  EXPECT_TRUE(Shown(w.scene.ui.next));
  // At 0.16 s the row must be strictly between its two resting places. After 0.3 s more it must
  // have stopped at exactly 20.
  w.Seconds(0.16);
  EXPECT_GT(PivotX(w), 0.f);
  EXPECT_LT(PivotX(w), 20.f) << "sliding, not jumping";
  w.Seconds(0.3);
  EXPECT_FLOAT_EQ(PivotX(w), 20.f);
  EXPECT_NEAR(w.island(1).transform().position().x, 0.f, 1e-4f);

  w.TapButton(w.scene.ui.next.rect->gameObject());
  EXPECT_EQ(w.scene.controller->currentIslandIndex(), 2);
  EXPECT_FALSE(Shown(w.scene.ui.next));
  EXPECT_TRUE(Shown(w.scene.ui.previous));
}

TEST(IslandSelection, NextOnTheLastIslandChangesAndRaisesNothing) {
  IslandWorld w;
  engine::Prefs::SetInt("CurrentIslandIndex", 2);
  w.Build(ThreeIslands());
  // The wait lets the opening come to rest before the listener is added, so that only events
  // caused by the call below are counted.
  w.Seconds(0.5);
  int raised = 0;
  w.scene.events->OnChooseIslandIndex.Add([&raised](int) { ++raised; });
  // The next arrow is hidden on the last island, so the controller is called directly.
  w.scene.controller->ChooseNextIsland();
  w.Seconds(0.5);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(w.scene.controller->currentIslandIndex(), 2);
  EXPECT_FLOAT_EQ(PivotX(w), 40.f);
}

TEST(IslandSelection, ASingleIslandHidesBothArrows) {
  IslandWorld w;
  // With one island, index 0 is both the first and the last, so both ends of the row apply at
  // once.
  w.Build({MakeIsland("alone", {5})});
  w.TapButton(w.scene.ui.back.rect->gameObject());
  EXPECT_FALSE(Shown(w.scene.ui.previous));
  EXPECT_FALSE(Shown(w.scene.ui.next));
}

TEST(IslandSelection, BrowsingWithoutSelectingLeavesTheStoredIndex) {
  IslandWorld w;
  w.Build(ThreeIslands());
  w.TapButton(w.scene.ui.back.rect->gameObject());
  // Going back from the filler is what stores the index. The two taps that follow move the current
  // index to 2 and leave the stored one at 0.
  ASSERT_EQ(w.StoredInt("CurrentIslandIndex"), 0);
  w.TapButton(w.scene.ui.next.rect->gameObject());
  w.TapButton(w.scene.ui.next.rect->gameObject());
  ASSERT_EQ(w.scene.controller->currentIslandIndex(), 2);
  EXPECT_EQ(w.StoredInt("CurrentIslandIndex"), 0);
  EXPECT_FALSE(w.Stored("southCurrentObjectIndex")) << "browsed past, never opened";

  // Coming back to the scene lands on the island the player last left.
  w.world = std::make_unique<engine::World>();
  // The store outlives the world that was just replaced, which is what makes this a return to the
  // scene. The new world needs its screen size again before the build.
  w.world->screen().Resize(IslandWorld::kWidth, IslandWorld::kHeight);
  w.Build(ThreeIslands());
  EXPECT_EQ(w.scene.controller->currentIslandIndex(), 0);
  EXPECT_TRUE(w.object(0, 0)._isActive);
}

TEST(IslandSelection, ACompletedIslandIsRefused) {
  IslandWorld w;
  // Progress has to be in the store before the build, because the islands take it from there.
  engine::Prefs::SetInt("eastCurrentObjectIndex", 3);
  engine::Prefs::SetInt("eastisCompleted", 1);
  w.Build(ThreeIslands());
  w.TapButton(w.scene.ui.back.rect->gameObject());
  w.TapButton(w.scene.ui.next.rect->gameObject());
  ASSERT_EQ(w.scene.controller->currentIslandIndex(), 1);
  EXPECT_FALSE(w.scene.ui.select.button->interactable) << "the button shows it";
  // Refusal is checked on three levels: the button is not interactable, the controller returns
  // false, and the canvas handler, called directly since the button takes no tap, leaves the
  // chooser open.
  EXPECT_FALSE(w.scene.controller->SelectIsland(1));
  w.scene.ui.mainCanvas->OnSelectIsland();
  EXPECT_TRUE(w.scene.ui.chooser->activeSelf());
  EXPECT_FALSE(w.scene.ui.filler->activeSelf());
  EXPECT_FALSE(w.object(1, 1)._isActive);
  // A refused island keeps its stored index at 3; it was never opened, so there is nothing to
  // leave.
  EXPECT_EQ(w.StoredInt("eastCurrentObjectIndex"), 3);
}

TEST(IslandSelection, OpeningOnAFinishedIslandMovesOnToTheNext) {
  IslandWorld w;
  engine::Prefs::SetInt("CurrentIslandIndex", 0);
  engine::Prefs::SetInt("northCurrentObjectIndex", 3);
  engine::Prefs::SetInt("northisCompleted", 1);
  w.Build(ThreeIslands());
  EXPECT_EQ(w.scene.controller->currentIslandIndex(), 1);
  EXPECT_TRUE(w.scene.ui.filler->activeSelf());
  EXPECT_TRUE(w.object(1, 0)._isActive);
  // Moving on counts as leaving island 0, so the new index is stored without a tap, unlike a plain
  // first launch, which stores nothing.
  EXPECT_EQ(w.StoredInt("CurrentIslandIndex"), 1);
  EXPECT_EQ(w.StoredInt("northCurrentObjectIndex"), 4) << "leaving a finished island moves its index on";
  w.Seconds(0.5);
  // The row has to end on island 1 as well: 20 * 1 = 20.
  EXPECT_FLOAT_EQ(PivotX(w), 20.f);
}

TEST(IslandSelection, AStoredIndexPastTheRowStartsOnTheLastIsland) {
  IslandWorld w;
  // Three islands allow indexes 0 to 2, so the stored 7 is brought down to 2.
  engine::Prefs::SetInt("CurrentIslandIndex", 7);
  w.Build(ThreeIslands());
  EXPECT_EQ(w.scene.controller->currentIslandIndex(), 2);
  EXPECT_TRUE(w.object(2, 0)._isActive);
}

TEST(IslandSelection, ASecondControllerStandsDownBeforeTouchingTheIslands) {
  IslandWorld w;
  w.Build(ThreeIslands());
  MainMetaController* first = w.scene.controller;
  // These values are stored after the first controller has read its own. A copy that read the
  // store would show 40 coins and index 2 instead of the zeros checked below.
  engine::Prefs::SetInt("COINS", 40);
  engine::Prefs::SetInt("CurrentIslandIndex", 2);

  // A copy of the controller over the same islands, its pivot far away.
  engine::GameObject* pivot = w.world->CreateObject("OtherPivot");
  // Any island placed relative to this pivot would land near x = 500, so a copy that moved the row
  // could not go unnoticed.
  pivot->transform().SetPosition({500, 0, 0});
  w.world->BeginBatch();
  auto* second = w.world->CreateObject("SecondController")->AddComponent<MainMetaController>();
  // The copy is given its islands and pivot inside the batch, so it is fully wired by the time the
  // batch ends.
  second->_island = first->_island;
  second->_islandsPivot = &pivot->transform();
  // The handle can be asked after the copy is destroyed whether it still exists; the raw pointer
  // must not be used past the next frame.
  engine::Handle<MainMetaController> secondHandle = second->handle<MainMetaController>();
  w.world->EndBatch();

  EXPECT_EQ(MainMetaController::instance.get(), first);
  // The copy's fields are read here, before the frame that removes it.
  EXPECT_EQ(second->_currentCoins, 0) << "the copy read no data";
  EXPECT_EQ(second->currentIslandIndex(), 0);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(w.island(i).transform().position().x, -20.f * static_cast<float>(i)) << "island " << i << " moved";
  w.Frame();
  EXPECT_FALSE(secondHandle) << "the copy is gone";
  EXPECT_EQ(MainMetaController::instance.get(), first);
}

TEST(IslandSelection, TheBackKeyStepsBackOneScreenAtATime) {
  IslandWorld w;
  bool levelsLoaded = false;
  w.world->RegisterScene("Parents", [&levelsLoaded] { levelsLoaded = true; });
  w.Build(ThreeIslands());
  ASSERT_TRUE(w.scene.ui.filler->activeSelf());
  w.world->input().KeyPress(engine::Key::Back);
  w.Frame();
  // The key is released so that the next KeyPress is a new press. The first press leaves the
  // island and stores its index; only the second, made on the chooser, loads the other scene.
  w.world->input().KeyRelease(engine::Key::Back);
  EXPECT_TRUE(w.scene.ui.chooser->activeSelf());
  EXPECT_EQ(w.StoredInt("CurrentIslandIndex"), 0);
  EXPECT_FALSE(levelsLoaded);
  w.world->input().KeyPress(engine::Key::Back);
  w.Frame();
  EXPECT_TRUE(levelsLoaded);
}

}  // namespace
