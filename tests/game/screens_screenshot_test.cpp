// Pictures of the gameplay scene's screens at the moments players look at
// them, written under $PARENTS_SCREENSHOT_DIR when it is set.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "tests/support/screenshot.h"
#include "ui/emoji/emoji_progression_widget.h"
#include "ui/screens/in_game_screen.h"
#include "ui/screens/sub_level_widget.h"
#include "ui/screens/victory_screen.h"

namespace {

struct ScreensPictures : GameFixture {
  ScreensPictures() : GameFixture({1, 3, 1, 1, 1}) {}
  std::vector<std::uint8_t> Shot(const std::string& name) { return test_support::Screenshot(*world, 1080, 1920, name); }
};

TEST_F(ScreensPictures, TheLastWinOfARowTicksEveryDot) {
  engine::Prefs::SetInt("multi_level", 1);
  engine::Prefs::SetInt("current_multi_level", 2);
  LoadGame();
  gm().Win();
  Seconds(0.5);  // the win plays out; the victory screen is a second away
  Shot("in_game_row_won");
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(InGameScreen::instance->widgets[static_cast<std::size_t>(i)]->completeStamp->activeSelf()) << i;
}

TEST_F(ScreensPictures, FailScreenAfterASecondLoss) {
  engine::Prefs::SetInt("multi_level", 2);
  LoadGame();
  gm().Lose();
  Frames(3);  // the in-game screen is still fading out under the fail screen
  Shot("fail_screen_opening");
  EXPECT_FALSE(InGameScreen::instance->SkipLevelButton->activeSelf()) << "no skip button under the fail screen";
  Seconds(1);
  Shot("fail_screen");
}

TEST_F(ScreensPictures, VictoryScreen) {
  engine::Prefs::SetInt("multi_level", 2);
  LoadGame();
  gm().Win();
  Seconds(3);
  Shot("victory_screen");
}

TEST_F(ScreensPictures, ANewTierIsAnnouncedByName) {
  engine::Prefs::SetInt("multi_level", 2);
  engine::Prefs::SetFloat("PROGRESSION_PERCENTAGE", 0.99f);
  LoadGame();
  gm().Win();
  Seconds(3.1);  // the victory screen, its 0.4 s wait and the one-second run of the bar
  Shot("victory_new_tier");
  const VictoryScreen& victory = *VictoryScreen::instance.get();
  ASSERT_NE(victory.emojiProgressionWidget->tierBanner, nullptr);
  EXPECT_TRUE(victory.emojiProgressionWidget->tierBanner->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("PROGRESSION_INDEX"), 1);
  Seconds(2);
  EXPECT_FALSE(victory.emojiProgressionWidget->tierBanner->activeSelf()) << "the banner is a moment, not a label";
}

}  // namespace
