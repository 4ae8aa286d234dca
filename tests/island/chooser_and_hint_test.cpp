// What the chooser says about an island's progress, and where the "hold to
// build" hand points once an object is finished.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/camera.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "meta/island/chooser_info_view.h"
#include "meta/island/filler_object.h"
#include "meta/island/hold_hint.h"
#include "meta/island/island.h"
#include "tests/island/island_test_support.h"
#include "ui/kit/progress_bar.h"

namespace {

using island_test::IslandWorld;
using island_test::MakeIsland;

// Checks two pieces of guidance given to the player, both through a full scene. The chooser tests
// write saved progress before the scene is built and then read the button label, the count and the
// bar. The hand test pays for an object, lets go during the pause that follows and compares where
// the hand stands before and after. Positions are compared in screen pixels, since the objects
// live in the world and the hand in the interface.
struct ChooserCase {
  const char* name;
  int storedIndex;  // -1: nothing stored
  int storedCost;   // coins left on the part under way; -1: nothing stored
  bool completed;
  const char* label;
  const char* count;
  float bar;
};

class ChooserProgress : public ::testing::TestWithParam<ChooserCase> {};

TEST_P(ChooserProgress, ShowsWhatIsPaidIn) {
  const ChooserCase& c = GetParam();
  IslandWorld w;
  // Keys are the island's id followed by the field name. A value of -1 leaves the key unset, which
  // is a different state from a stored 0.
  if (c.storedIndex >= 0) engine::Prefs::SetInt("isleCurrentObjectIndex", c.storedIndex);
  if (c.storedCost >= 0) engine::Prefs::SetInt("isleCurrentObjectCost", c.storedCost);
  if (c.completed) engine::Prefs::SetInt("isleisCompleted", 1);
  w.Build({MakeIsland("isle", {10, 10})});
  // The scene may open straight on the island; the chooser is then one tap on the back button
  // away.
  if (w.scene.ui.filler->activeSelf()) w.TapButton(w.scene.ui.back.rect->gameObject());
  w.Seconds(0.5);  // the bar eases in
  ASSERT_TRUE(w.scene.ui.chooser->activeSelf());
  const ChooserInfoView& info = *w.scene.ui.chooserInfo;
  EXPECT_EQ(info.select.label->text, c.label);
  EXPECT_EQ(info.progressText->text, c.count);
  if (!c.completed) {
    EXPECT_NEAR(info.progressBar->progress(), c.bar, 1e-3);
  }
}

// The island has two parts of 10 coins, 20 in all. With 6 left on the first, 4 / 20 = 0.2; with
// the first done and 5 left on the second, 15 / 20 = 0.75. The count shows finished objects only,
// so it stays at 0 / 2 while the first is partly paid.
const ChooserCase kChooserCases[] = {
    {"Fresh", -1, -1, false, "START", "0 / 2", 0},
    {"CoinsInTheFirstObject", 0, 6, false, "BUILD", "0 / 2", 0.2f},
    {"SecondObjectUnderWay", 1, 5, false, "BUILD", "1 / 2", 0.75f},
    {"SecondObjectNotBegun", 1, -1, false, "BUILD", "1 / 2", 0.5f},
    {"Completed", 2, -1, true, "COMPLETED", "2 / 2", 1},
};

INSTANTIATE_TEST_SUITE_P(Islands, ChooserProgress, ::testing::ValuesIn(kChooserCases),
                         [](const ::testing::TestParamInfo<ChooserCase>& c) { return std::string(c.param.name); });

float ScreenX(const FillerObject& object) {
  return engine::Camera::main()->WorldToScreenPoint(object.transform().position()).x;
}

// The fingertip sits at the hand's anchored point (the hand's own rect is
// laid out around it).
float HandX(const IslandWorld& w) {
  const auto& hand = *w.scene.ui.holdHint->hand;
  return hand.ScreenBounds().center().x;
}

TEST(HoldHand, MovesToTheNextObjectAfterAReleaseInTheCompletionPause) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 100);
  w.Build({MakeIsland("isle", {2, 2, 2})});
  w.SettleBounce();
  const float onFirst = HandX(w);
  const float first = ScreenX(w.object(0, 0));
  const float second = ScreenX(w.object(0, 1));
  // The objects must be far apart compared with the 2 pixel tolerance below, or the hand could
  // pass without moving.
  ASSERT_GT(std::abs(second - first), 60.f);
  ASSERT_LT(std::abs(onFirst - first), std::abs(onFirst - second));

  w.Press(w.OpenWater());
  // Stops on the frame that pays the last coin, before the island moves on. The limit of 100 makes
  // a stuck fill fail instead of looping forever.
  for (int i = 0; i < 100 && w.object(0, 0)._currentCost > 0; ++i) w.HoldFrames(1, w.OpenWater());
  ASSERT_EQ(w.object(0, 0)._currentCost, 0);
  ASSERT_EQ(w.island(0)._activePartIndex, 0) << "still in the pause";
  w.Release(w.OpenWater());
  w.Seconds(FillerObject::kCompletionPause + HoldHint::kReappearDelay + 0.5);
  ASSERT_EQ(w.island(0)._activePartIndex, 1);
  // Compares offsets, not positions, because the hand need not stand exactly on the object.
  EXPECT_NEAR(HandX(w) - second, onFirst - first, 2.f) << "the hand points at the next object as it did at the first";
}

}  // namespace
