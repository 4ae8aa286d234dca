// With no rewarded video to show (--ad-fill 0), the boost and skip buttons
// do nothing: no advert, no reward, and the screen stays as it was. The same
// presses with a video ready open one, so the table shows both sides.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game_fixture.h"
#include "ui/framework/ui_window.h"
#include "ui/screens/failed_screen.h"
#include "ui/screens/in_game_screen.h"
#include "ui/screens/victory_screen.h"

using engine::Prefs;

namespace {

enum class Press { Boost, FailSkip, InGameSkip };

// One row of the table: which button is pressed, how often an advert is available, and whether the
// press should open one. Only the ends 0 and 1 are used for the fill.
struct NoVideoCase {
  const char* name;
  double fill;
  Press press;
  bool advertOpens;
};

struct NoVideoTest : GameFixture, ::testing::WithParamInterface<NoVideoCase> {
  // GetParam is static and set before the fixture is constructed, so the captureless lambda can
  // read it while the base class is still being built. The list gives five rows of one sub-level
  // each, so a single win finishes a row.
  NoVideoTest()
      : GameFixture({1, 1, 1, 1, 1}, [](platform::PlatformOptions& o) {
          o.adFillRate = GetParam().fill;
          o.autoClose = false;  // an advert stays up where the test can see it
        }) {}

  bool AdvertOpen() { return !services->OpenTestScreens().empty(); }
  bool Current(UiWindow* w) { return WindowManager::instance.get()->currentScreen == w; }
  // Fires the click event directly, so layout and pointer hit-testing play no part. The assert
  // leaves only this helper, not the test that called it. The ten frames give the game time to
  // react before the checks.
  void Click(const char* name) {
    engine::GameObject* button = world->Find(name);
    ASSERT_NE(button, nullptr) << name;
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Frames(10);
  }
};

TEST_P(NoVideoTest, ButtonsWaitForAVideo) {
  const NoVideoCase& c = GetParam();
  Prefs::SetInt("multi_level", 1);  // past the first level, where the in-game skip shows
  LoadGame();
  // Read after the load, so that whatever loading does to the coins isn't counted as a result of
  // the press.
  const int coinsBefore = Prefs::GetInt("COINS");
  switch (c.press) {
    case Press::Boost: {
      gm().Win();
      Seconds(2);
      ASSERT_TRUE(Current(VictoryScreen::instance.get()));
      // Taken once the win has been paid but before the press, which separates the ordinary reward
      // from the boost. An advert that opens is never finished here, so this amount must hold in
      // both Boost rows.
      const int paid = Prefs::GetInt("COINS");
      Click("MoreIQButton");
      EXPECT_EQ(AdvertOpen(), c.advertOpens);
      EXPECT_TRUE(Current(VictoryScreen::instance.get()));
      EXPECT_TRUE(VictoryScreen::instance.get()->MoreIQButton->activeSelf());
      EXPECT_TRUE(VictoryScreen::instance.get()->NoThanksButton->activeSelf());
      // The offer is still undecided: its two buttons stay up and the way onward stays hidden,
      // even with an advert open over the screen.
      EXPECT_FALSE(VictoryScreen::instance.get()->NextButton->activeSelf());
      EXPECT_EQ(Prefs::GetInt("COINS"), paid);
      EXPECT_EQ(paid, coinsBefore + VictoryScreen::instance.get()->coinsForWin);
      break;
    }
    case Press::FailSkip:
      gm().Lose();
      Seconds(2);
      ASSERT_TRUE(Current(FailedScreen::instance.get()));
      Click("SkipButton");
      EXPECT_EQ(AdvertOpen(), c.advertOpens);
      EXPECT_TRUE(Current(FailedScreen::instance.get()));
      // The skip may move the player on only after a watched advert, so the position is still 1
      // whether or not one opened.
      EXPECT_EQ(Prefs::GetInt("multi_level"), 1);
      break;
    case Press::InGameSkip:
      // Setting the loss count by hand brings up the in-game skip without playing a loss, which
      // would bring the fail screen instead. The two frames let the screen pick the change up, and
      // the assert confirms it did.
      Gamemanager::LevelLost = 1;
      Frames(2);
      ASSERT_TRUE(InGameScreen::instance.get()->SkipLevelButton->activeSelf());
      Click("SkipLevelButton");
      EXPECT_EQ(AdvertOpen(), c.advertOpens);
      EXPECT_TRUE(Current(InGameScreen::instance.get()));
      EXPECT_FALSE(gm().End);
      EXPECT_EQ(Prefs::GetInt("multi_level"), 1);
      break;
  }
  // Sums up all three presses: only the win itself may have paid. The conditional reads the
  // victory screen just for Boost, the one case that has opened it.
  EXPECT_EQ(Prefs::GetInt("COINS") - coinsBefore,
            c.press == Press::Boost ? VictoryScreen::instance.get()->coinsForWin : 0);
}

const NoVideoCase kCases[] = {
    {"BoostWithNoVideo", 0, Press::Boost, false},           {"BoostWithAVideo", 1, Press::Boost, true},
    {"FailSkipWithNoVideo", 0, Press::FailSkip, false},     {"FailSkipWithAVideo", 1, Press::FailSkip, true},
    {"InGameSkipWithNoVideo", 0, Press::InGameSkip, false}, {"InGameSkipWithAVideo", 1, Press::InGameSkip, true},
};

// The row's name becomes the test's name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(AdFill, NoVideoTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NoVideoCase>& c) { return std::string(c.param.name); });

}  // namespace
