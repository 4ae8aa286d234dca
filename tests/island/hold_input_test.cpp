// The hold: where a finger may fill from, what ends a hold, and the phone's
// first touch.
#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "meta/island/filler_object.h"
#include "meta/island/hold_input.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"
#include "tests/island/island_test_support.h"

namespace {

using island_test::IslandWorld;
using island_test::MakeIsland;

// Each test starts with 100 coins and one island whose single part costs 50, its bounce already
// over. The counters listen to the scene's events, so a test can compare the steps raised with the
// coins they took.
struct HoldTest : ::testing::Test {
  HoldTest() {
    // w is a member, so its constructor has installed the in-memory store before this line writes
    // to it.
    engine::Prefs::SetInt("COINS", 100);
    w.Build({MakeIsland("isle", {50})});
    w.SettleBounce();
    w.scene.events->OnHolded.Add([this] { ++holds; });
    w.scene.events->OnEndHold.Add([this] { ++ends; });
  }
  glm::vec2 BackButton() const { return w.scene.ui.back.rect->ScreenBounds().center(); }
  int Cost() const { return w.object(0, 0)._currentCost; }

  IslandWorld w;
  int holds = 0;
  int ends = 0;
};

TEST_F(HoldTest, AHoldOnAControlNeverFills) {
  w.Press(BackButton());
  w.HoldFrames(30, BackButton());
  EXPECT_TRUE(w.scene.holdInput->IsOverUI());
  EXPECT_EQ(holds, 0);
  EXPECT_EQ(Cost(), 50);
  // Sliding off the control onto the island fills from the next frame.
  w.HoldFrames(5, w.OpenWater());
  EXPECT_FALSE(w.scene.holdInput->IsOverUI());
  // The 31 frames on the button raised no step, so just these five count: 50 - 5 = 45.
  EXPECT_EQ(holds, 5);
  EXPECT_EQ(Cost(), 45);
}

TEST_F(HoldTest, LettingGoOverAControlStillEndsTheHold) {
  w.Press(w.OpenWater());
  // Press runs a frame of its own and pays the first coin, so 1 + 3 steps take 50 to 46.
  w.HoldFrames(3, w.OpenWater());
  w.HoldFrames(1, BackButton());  // slid onto the button: no step, the hold goes on
  EXPECT_EQ(Cost(), 46);
  w.Release(BackButton());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(w.StoredInt("isleCurrentObjectCost"), 46);
  EXPECT_EQ(w.StoredInt("COINS"), 96);
  EXPECT_TRUE(w.scene.ui.filler->activeSelf()) << "a press that began elsewhere does not click";
}

TEST_F(HoldTest, OnAPhoneTheFirstTouchFills) {
  engine::Input& input = w.world->input();
  input.TouchEvent(7, w.OpenWater(), engine::TouchPhase::Began);
  w.Frame();
  input.TouchEvent(8, BackButton(), engine::TouchPhase::Began);  // a second finger on a control
  // One frame with finger 7 alone and three with both down make four steps; finger 8 neither
  // blocks the hold nor ends it.
  w.Frames(3);
  EXPECT_EQ(holds, 4) << "the first finger is the one that counts";
  EXPECT_EQ(Cost(), 46);
  input.TouchEvent(7, w.OpenWater(), engine::TouchPhase::Ended);
  w.Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(w.StoredInt("isleCurrentObjectCost"), 46);
}

TEST_F(HoldTest, AFirstTouchOnAControlDoesNotFill) {
  engine::Input& input = w.world->input();
  input.TouchEvent(1, BackButton(), engine::TouchPhase::Began);
  w.Frames(5);
  EXPECT_EQ(holds, 0);
  EXPECT_EQ(Cost(), 50);
}

TEST_F(HoldTest, GoingToTheBackgroundEndsTheHoldAsALetGoDoes) {
  w.Press(w.OpenWater());
  w.HoldFrames(4, w.OpenWater());
  ASSERT_EQ(Cost(), 45);
  // No frame runs before the checks below, so the pause itself has to end the hold and store both
  // values: five steps leave 45 to pay and 95 coins.
  w.world->SetPaused(true);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(w.StoredInt("isleCurrentObjectCost"), 45);
  EXPECT_EQ(w.StoredInt("COINS"), 95);
  w.world->SetPaused(false);
  // No release is fed after the pause, yet these frames must neither fill nor raise a second end.
  w.Frames(10);
  EXPECT_EQ(Cost(), 45) << "the finger was let go";
  EXPECT_EQ(ends, 1);
}

TEST_F(HoldTest, PausingWithoutAHoldRaisesNothing) {
  w.world->SetPaused(true);
  w.world->SetPaused(false);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(w.Stored("isleCurrentObjectCost"));
}

}  // namespace
