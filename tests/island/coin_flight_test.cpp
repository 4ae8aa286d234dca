// Coins flying from the coin display to the coins-left label, the clink of
// each one, and the label following the marker.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/render/particle_system.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/coins/coins_pool.h"
#include "meta/island/coin_button.h"
#include "meta/island/coins_left_ui.h"
#include "meta/island/filler_marker.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"
#include "tests/island/island_test_support.h"

namespace {

using island_test::IslandWorld;
using island_test::MakeIsland;

// Spends coins by holding the pointer on open water and compares the coins in flight, the number
// on the display and the number on the coins-left label. The display drops as a coin leaves and
// the label only when one lands, so the two disagree during a flight. Tests that spend coins first
// let the object's bounce settle, because it accepts no payment before that. The others cover the
// sound requests, the label's place on screen and the marker's height and sparkles.
int CoinsInFlight(const IslandWorld& w) { return w.scene.ui.coinsPool->_usedCoinsCount; }
const std::string& LabelText(const IslandWorld& w) { return w.scene.ui.coinsLeft->_text->text; }
const std::string& DisplayText(const IslandWorld& w) { return w.scene.ui.coinButton->_coinsText->text; }

TEST(CoinFlight, TwentyQuickStepsPutTwentyCoinsInFlight) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 100);
  w.Build({MakeIsland("isle", {100})});
  w.SettleBounce();
  int launched = 0;
  w.scene.events->OnCoinStartFly.Add([&launched] { ++launched; });
  w.Press(w.OpenWater());
  // The press itself runs the first step, so 19 held frames make twenty.
  w.HoldFrames(19, w.OpenWater());  // twenty steps in 0.4 s, quicker than one flight
  w.Release(w.OpenWater());
  EXPECT_EQ(launched, 20);
  EXPECT_EQ(CoinsInFlight(w), 20);
  EXPECT_EQ(DisplayText(w), "80") << "the display counts down as coins leave";
  EXPECT_EQ(LabelText(w), "100") << "the label waits for the coins to land";
  const auto* label = w.scene.ui.coinsLeft->GetComponent<engine::ui::RectTransform>();
  // Each coin hangs under the label it flies to, so its position is relative to its target.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(w.scene.ui.coinsPool->_coinsList[static_cast<std::size_t>(i)]->parentRect(), label) << i;

  // The first coins land one after the other, each lowering the label.
  w.Frames(7);
  // Coins still in flight are counted, so the rest have landed. The two checks below make sure
  // this moment falls between the first landing and the last.
  const int landedSoFar = 20 - CoinsInFlight(w);
  ASSERT_GT(landedSoFar, 0);
  ASSERT_LT(landedSoFar, 20);
  // The label jumps from 100 straight to 80, not to 99: it reads the cost on landing, and by then
  // twenty steps are paid.
  EXPECT_EQ(LabelText(w), "80") << "a landing shows the cost as it is now";
  w.Seconds(0.6);
  EXPECT_EQ(CoinsInFlight(w), 0);
  EXPECT_EQ(LabelText(w), "80");
  for (const engine::ui::RectTransform* coin : w.scene.ui.coinsPool->_coinsList) {
    EXPECT_FALSE(coin->gameObject().activeSelf());
    // A landed coin goes back hidden and at full size, ready for the next flight.
    EXPECT_EQ(coin->transform().localScale(), glm::vec3(1));
  }
}

TEST(CoinFlight, EachLandingShowsTheCostAtThatMoment) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 100);
  w.Build({MakeIsland("isle", {100})});
  w.SettleBounce();
  w.Press(w.OpenWater());
  w.Release(w.OpenWater());
  w.Seconds(0.6);  // the one coin lands
  EXPECT_EQ(LabelText(w), "99");
  w.Press(w.OpenWater());
  // The press and two held frames make three steps, from 99 down to 96.
  w.HoldFrames(2, w.OpenWater());
  w.Release(w.OpenWater());
  w.Seconds(0.6);
  EXPECT_EQ(LabelText(w), "96");
  EXPECT_EQ(DisplayText(w), "96");
}

TEST(CoinFlight, TheStepThatFinishesAnObjectFliesNoCoin) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 10);
  w.Build({MakeIsland("isle", {3, 5})});
  w.SettleBounce();
  int launched = 0;
  w.scene.events->OnCoinStartFly.Add([&launched] { ++launched; });
  w.Press(w.OpenWater());
  w.HoldFrames(2, w.OpenWater());
  EXPECT_EQ(w.object(0, 0)._currentCost, 0);
  // Three steps pay the 3 coins, but the third brings the cost to 0 and launches nothing, which
  // leaves two.
  EXPECT_EQ(launched, 2);
  EXPECT_EQ(CoinsInFlight(w), 2);
}

TEST(CoinFlight, ReopeningTheSameIslandStillFliesOneCoinPerStep) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 100);
  w.Build({MakeIsland("isle", {50})});
  // If each visit added its handlers again without removing the earlier ones, a single step would
  // launch several coins.
  for (int visit = 0; visit < 3; ++visit) {
    w.TapButton(w.scene.ui.back.rect->gameObject());
    w.TapButton(w.scene.ui.select.rect->gameObject());
  }
  w.SettleBounce();
  int launched = 0;
  w.scene.events->OnCoinStartFly.Add([&launched] { ++launched; });
  w.Press(w.OpenWater());
  w.HoldFrames(2, w.OpenWater());
  EXPECT_EQ(w.object(0, 0)._currentCost, 47);
  EXPECT_EQ(launched, 3);
  EXPECT_EQ(CoinsInFlight(w), 3);
}

TEST(CoinFlight, EveryCoinClinksEvenTwoInOneFrame) {
  IslandWorld w;
  w.Build({MakeIsland("isle", {5})});
  // The audio system is shared with other tests, so only the difference is meaningful.
  const long long before = engine::AudioSystem::Shared().playRequests();
  // Both events are raised with no frame between them, so merging the sounds of one frame would
  // show up as a count of 1.
  w.scene.events->CoinStartFly();
  w.scene.events->CoinStartFly();
  EXPECT_EQ(engine::AudioSystem::Shared().playRequests() - before, 2);
}

TEST(CoinFlight, TheLabelSitsBesideTheMarkerAndTurnsAwayFromTheRightEdge) {
  struct Case {
    float footX;  // base px of the island drawing (1600 wide)
    bool flipped;
  };
  // On a drawing 1600 wide, 150 is near the left edge and leaves room on the right; 1560 leaves
  // too little, so the panel must flip.
  for (const Case c : {Case{150, false}, Case{1560, true}}) {
    IslandWorld w;
    island::IslandData data = MakeIsland("isle", {20});
    data.parts[0].position.x = c.footX;
    w.Build({data});
    const CoinsLeftUI& label = *w.scene.ui.coinsLeft;
    EXPECT_EQ(label.flipped(), c.flipped) << c.footX;
    // The offset may grow beyond the constant but not shrink below it, so the next check uses the
    // label's own value.
    EXPECT_GE(label.panelOffset(), CoinsLeftUI::kPanelOffset);
    EXPECT_FLOAT_EQ(label._back->anchoredPosition.x, c.flipped ? -label.panelOffset() : label.panelOffset());
    EXPECT_FLOAT_EQ(label._back->anchoredPosition.y, 0);
    // The label's anchor is the marker, in screen pixels.
    const auto* rect = label.GetComponent<engine::ui::RectTransform>();
    const glm::vec2 marker{w.scene.islands[0]->_fillerMarker->transform().position()};
    const glm::vec2 onScreen = rect->ScreenPivot();
    // The camera size is half the visible height in world units, so the screen height covers twice
    // that.
    const float pixelsPerUnit = IslandWorld::kHeight / (2 * island::kCameraSize);
    EXPECT_NEAR(onScreen.x, IslandWorld::kWidth / 2.f + marker.x * pixelsPerUnit, 1.f);
    EXPECT_NEAR(onScreen.y, IslandWorld::kHeight / 2.f + marker.y * pixelsPerUnit, 1.f);
    // The whole panel stays on screen.
    const engine::Rect panel = label._back->ScreenBounds();
    EXPECT_GE(panel.x, 0);
    EXPECT_LE(panel.x + panel.width, static_cast<float>(IslandWorld::kWidth));
  }
}

TEST(CoinFlight, TheMarkerRidesTheFillLineAndSparklesOnlyWhileFilling) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 100);
  w.Build({MakeIsland("isle", {4})});
  w.SettleBounce();
  FillerObject& object = w.object(0, 0);
  FillerMarker& marker = *w.island(0)._fillerMarker;
  w.Press(w.OpenWater());
  w.HoldFrames(1, w.OpenWater());
  // The press and one held frame pay 2 of 4 coins, which puts the marker halfway up the object.
  EXPECT_NEAR(marker.transform().position().y, object._yStartPosition + 0.5f * object._objectHeight, 1e-4f);
  EXPECT_TRUE(marker._particleStars->isPlaying());
  w.Release(w.OpenWater());
  EXPECT_FALSE(marker._particleStars->isPlaying());
}

}  // namespace
