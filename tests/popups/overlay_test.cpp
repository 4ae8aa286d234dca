/*
 * Checks the page that stands in for adverts and the privacy screen, by tapping it as a player
 * would and reading both its widgets and the SDK's state. Each test opens a screen through the ads
 * or SDK object, idles a frame so that the page appears, then taps its close button. A button
 * beneath the overlay counts presses that get past it.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups_fixture.h"

namespace {

using popup_test::PopupsWorld;
namespace ui = engine::ui;

// A full-screen button on a canvas under the overlay: any press that leaked
// through the overlay's page lands on it.
struct OverlayTest : testing::Test {
  OverlayTest() {
    ui::RectTransform& under = ui::CreateElement("Under", w.Canvas("Hud", 60));
    under.Stretch();
    under.gameObject().AddComponent<ui::Image>();
    under.gameObject().AddComponent<ui::Button>()->onClick.Add([this] { ++leaked; });
  }
  void TapClose() { w.TapCentreOf(*w.overlay->close.rect); }
  bool PageShown() const { return w.overlay->page->activeSelf(); }

  PopupsWorld w;
  int leaked = 0;
};

TEST_F(OverlayTest, ARewardedAdvertShowsItsCountdownAndClosesOnTheCloseButton) {
  // Also proves that the button beneath can be hit at this very spot. Without that, an unchanged
  // count at the end would say nothing about leaks.
  w.TapCentreOf(*w.overlay->close.rect);
  EXPECT_EQ(leaked, 1);  // no screen open: the overlay takes nothing
  ASSERT_TRUE(w.ads->CanShowRV());
  w.ads->ShowRewardedVideo("Skip_RV", [](const platform::RewardPlacement&) {});
  w.Idle(1);
  ASSERT_TRUE(PageShown());
  EXPECT_EQ(w.overlay->title->text, "Test rewarded video");
  EXPECT_EQ(w.overlay->lines->text, "Placement: Skip_RV\nReward in 1 s");
  EXPECT_EQ(w.overlay->countdown->text, "1");
  EXPECT_TRUE(w.overlay->close.button->interactable);

  w.Tap({20, 20});  // anywhere else on the page
  ASSERT_NE(w.sdk().CurrentAdvert(), nullptr);
  TapClose();
  // No idle frame comes before this check: the page hides at once, while the SDK is given two more
  // frames to let go of the advert.
  EXPECT_FALSE(PageShown());  // gone in the frame of the tap
  w.Idle(2);
  EXPECT_EQ(w.sdk().CurrentAdvert(), nullptr);
  EXPECT_EQ(leaked, 1);
}

TEST_F(OverlayTest, AnInterstitialCannotBeClosedUntilItsCountdownEnds) {
  ASSERT_TRUE(w.sdk().ShowInterstitial("Level_End"));
  w.Idle(1);
  ASSERT_TRUE(PageShown());
  EXPECT_FALSE(w.overlay->close.button->interactable);  // greyed out
  // The button is greyed out, so the tap must neither close the advert nor fall through to the
  // button beneath.
  TapClose();
  EXPECT_TRUE(PageShown());
  EXPECT_NE(w.sdk().CurrentAdvert(), nullptr);

  // Just long enough for the countdown to end, after which the same button becomes usable and the
  // text changes.
  w.Seconds(1.1);
  EXPECT_TRUE(w.overlay->close.button->interactable);
  EXPECT_EQ(w.overlay->lines->text, "Placement: Level_End\nYou may close this advert");
  TapClose();
  w.Idle(2);
  EXPECT_EQ(w.sdk().CurrentAdvert(), nullptr);
  EXPECT_FALSE(PageShown());
  EXPECT_EQ(leaked, 0);
}

TEST_F(OverlayTest, ThePrivacyScreenShowsItsTextAndCloses) {
  w.sdk().ShowPrivacyScreen();
  w.Idle(1);
  ASSERT_TRUE(PageShown());
  EXPECT_EQ(w.overlay->title->text, "Privacy");
  // This screen has no countdown, so the bar is hidden and the first tap may close it.
  EXPECT_FALSE(w.overlay->countdownBar->gameObject().activeSelf());
  TapClose();
  w.Idle(2);
  EXPECT_EQ(w.sdk().PrivacyScreen(), nullptr);
  EXPECT_EQ(leaked, 0);
}

}  // namespace
