// Every popup over the gameplay background, as the player sees it once its
// show animation has settled. Set PARENTS_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <functional>

#include "popups_fixture.h"

namespace {

using popup_test::PopupsWorld;

struct ShotCase {
  const char* name;
  std::function<void(PopupsWorld&)> open;
};

struct PopupScreenshot : testing::TestWithParam<ShotCase> {};

TEST_P(PopupScreenshot, DrawsInHouseColoursOverTheGame) {
  PopupsWorld w;
  GetParam().open(w);
  w.Seconds(0.8);
  const auto rgba = w.Screenshot(std::string("popup_") + GetParam().name);
  EXPECT_EQ(popup_test::PlaceholderPixels(rgba), 0);
  // The backdrop darkens the whole game, the notch and home-bar strips too:
  // the corners are far from the pale sky.
  for (const std::size_t corner : {std::size_t{0}, rgba.size() - 4})
    EXPECT_LT(rgba[corner] + rgba[corner + 1] + rgba[corner + 2], 3 * 140);
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupScreenshot,
                         testing::Values(ShotCase{"Settings", [](PopupsWorld& w) { w.Open(*w.settings); }},
                                         ShotCase{"Rate", [](PopupsWorld& w) { w.Open(*w.rate); }},
                                         ShotCase{"RewardedVideo", [](PopupsWorld& w) { w.Open(*w.rewarded); }},
                                         ShotCase{"Interstitial", [](PopupsWorld& w) { w.Open(*w.interstitial); }},
                                         ShotCase{"Alert", [](PopupsWorld& w) { w.Open(*w.alert); }},
                                         ShotCase{"BonusLevel", [](PopupsWorld& w) { w.Open(*w.bonus); }},
                                         ShotCase{"TestAdvert",
                                                  [](PopupsWorld& w) {
                                                    w.Open(*w.bonus);
                                                    w.ads->ShowRewardedVideo("Bonus_Level",
                                                                             [](const platform::RewardPlacement&) {});
                                                    w.Idle(1);
                                                  }},
                                         ShotCase{"TestInterstitial",
                                                  [](PopupsWorld& w) { w.sdk().ShowInterstitial("Level_End"); }}),
                         popup_test::CaseName{});

}  // namespace
