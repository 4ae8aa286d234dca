/*
 * Checks the emoji meter, which turns wins and rewarded videos into progress through a list of
 * tiers. The progress lives in two prefs, the tier index and a fill from 0 to 1. Animate and
 * RVAnimate store the new progress at once, and the bar and its text then follow over about a
 * second of frames. Tests therefore read the prefs straight after the call, but run frames before
 * judging the final picture. UpdateEmojiWidget shows the stored state without movement, so it
 * follows any direct change to the prefs.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "tests/coins_emoji/screen_fixture.h"
#include "ui/emoji/emoji_flipbook.h"
#include "ui/emoji/emoji_meter_view.h"
#include "ui/emoji/emoji_progression_manager.h"
#include "ui/emoji/emoji_progression_widget.h"
#include "ui/emoji/sparkle_burst.h"
#include "ui/kit/progress_bar.h"

namespace {

// levels is the number of wins that fill the tier, and each picture of the emoji stays for 0.5 s.
GifProgressionData Tier(int levels, std::vector<std::string> frames, std::string title) {
  return {levels, {std::move(frames), 0.5f}, std::move(title)};
}

// Three tiers: a three-win one, a two-frame one, and a last one.
struct MeterTest : ScreenFixture {
  // The manager is shared through Instance, so its tiers are set anew for each test, before the
  // meter is built.
  MeterTest() {
    progress = EmojiProgressionManager::Instance();
    progress->gifProgressionDatas.GifsProgressionData = {
        Tier(3, {"\xF0\x9F\x91\xB6"}, "Baby Steps \xF0\x9F\x91\xB6"),
        Tier(2, {"\xF0\x9F\xA5\xB0", "\xF0\x9F\x8E\x88"}, "Family Fan \xF0\x9F\xA5\xB0"),
        Tier(4, {"\xF0\x9F\x8F\x86"}, "Family Legend"),
    };
    meter = emoji::CreateEmojiMeter(root());
    widget = meter.widget;
    Frames(1);
  }
  // Changes only the stored state. Call UpdateEmojiWidget afterwards to make the meter show it.
  void Store(int tier, float fill) {
    engine::Prefs::SetInt("PROGRESSION_INDEX", tier);
    engine::Prefs::SetFloat("PROGRESSION_PERCENTAGE", fill);
  }
  int storedTier() const { return engine::Prefs::GetInt("PROGRESSION_INDEX"); }
  float storedFill() const { return engine::Prefs::GetFloat("PROGRESSION_PERCENTAGE"); }
  std::string number() const { return widget->progressionNumberText->text; }
  std::string title() const { return widget->progressionTitleText->text; }
  float bar() const { return widget->progressionFillBar->progress(); }
  bool shining() const { return widget->shineRotator->activeSelf(); }

  // The texts shown frame by frame, with each change kept once.
  std::vector<std::string> Run(int frames = 80) {
    // The text already on show comes first, so a label set by Animate itself is part of the list.
    // Only neighbouring repeats are merged. The default of 80 frames outlasts the bar's run of
    // about one second.
    std::vector<std::string> shown{number()};
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (number() != shown.back()) shown.push_back(number());
    }
    return shown;
  }
  void Win() {
    widget->Animate();
    Run();
  }

  EmojiProgressionManager* progress = nullptr;
  emoji::EmojiMeter meter;
  EmojiProgressionWidget* widget = nullptr;
};

TEST_F(MeterTest, AWinOfAThreeWinTierRunsTheBarToAThirdOverASecond) {
  widget->UpdateEmojiWidget();
  EXPECT_EQ(number(), "0%");
  EXPECT_EQ(title(), "BABY STEPS \xF0\x9F\x91\xB6");
  EXPECT_EQ(widget->progressionIcon->picture().frames, std::vector<std::string>{"\xF0\x9F\x91\xB6"});

  widget->Animate();
  EXPECT_NEAR(storedFill(), 1.f / 3, 1e-6f);  // saved before the bar has moved
  EXPECT_EQ(number(), "00%");                 // the first frame is already drawn, padded
  float last = bar();
  int framesMoving = 0;
  for (int i = 0; i < 80; ++i) {
    Frames(1);
    // Exactly two digits are right here because a run from 0 to 33 never reaches 100%.
    EXPECT_TRUE(std::regex_match(number(), std::regex("[0-9]{2}%"))) << number();
    EXPECT_GE(bar(), last);
    // The comparison adds one for each frame in which the bar moved.
    framesMoving += bar() > last;
    last = bar();
  }
  EXPECT_NEAR(framesMoving, 60, 2);  // about one second at 60 frames a second
  EXPECT_EQ(number(), "33%");
  EXPECT_NEAR(bar(), 1.f / 3, 1e-6f);
  EXPECT_EQ(storedTier(), 0);
  EXPECT_FALSE(shining());
  EXPECT_EQ(Haptics(platform::HapticPattern::MediumImpact), 0);
  widget->UpdateEmojiWidget();
  EXPECT_EQ(number(), "33%");
}

TEST_F(MeterTest, TheThirdWinFillsTheTierAndTheNextOnePopsInWithTheCelebration) {
  widget->UpdateEmojiWidget();
  Win();
  Win();
  // Two thirds is 66.67 percent, so the text cuts the fraction off instead of rounding to 67.
  EXPECT_EQ(number(), "66%");
  widget->Animate();
  const std::vector<std::string> shown = Run();
  // The next check indexes the last entry but one, which needs at least two.
  ASSERT_GE(shown.size(), 2u);
  // The full bar is shown before the next tier replaces it, even though that tier is already
  // stored by then.
  EXPECT_EQ(shown[shown.size() - 2], "100%");
  EXPECT_EQ(shown.back(), "0%");
  EXPECT_EQ(storedTier(), 1);
  EXPECT_FLOAT_EQ(storedFill(), 0);
  EXPECT_EQ(bar(), 0);
  EXPECT_EQ(title(), "FAMILY FAN \xF0\x9F\xA5\xB0");
  EXPECT_EQ(widget->progressionIcon->picture().frames.size(), 2u);
  EXPECT_TRUE(shining());
  EXPECT_EQ(Haptics(platform::HapticPattern::MediumImpact), 1);
}

TEST_F(MeterTest, TheCelebrationPunchesTheBadgeAndThrowsSparklesAsTheTierFills) {
  // One win adds a third, and 0.9 + 0.33 passes the end, so a single win is enough to fill the
  // tier.
  Store(0, 0.9f);
  widget->UpdateEmojiWidget();
  widget->Animate();
  EXPECT_EQ(storedTier(), 1);  // stored before the bar moves
  // Stops at the frame in which the celebration starts, so that the checks below count their
  // frames from there.
  for (int i = 0; i < 80 && !shining(); ++i) Frames(1);
  ASSERT_TRUE(shining());
  EXPECT_TRUE(widget->scaleTween->IsPlaying());
  Frames(6);
  EXPECT_EQ(widget->sparkles->Visible(), widget->sparkles->count);
  EXPECT_NE(meter.badge->transform().localScale(), glm::vec3(1));
  Frames(90);  // the sparkles fade away and the badge settles
  EXPECT_EQ(widget->sparkles->Visible(), 0);
  EXPECT_EQ(meter.badge->transform().localScale(), glm::vec3(1));
}

// Tier 2 is the last of three, so there is nothing to move on to and the stored fill stays at 1
// instead of returning to 0.
TEST_F(MeterTest, OnTheLastTierAFullBarStaysFullAndEveryWinReplaysTheCelebration) {
  Store(2, 1.f);
  for (int win = 1; win <= 2; ++win) {
    // The refresh also turns the shine off. Without that, the second pass could not tell a new
    // celebration from the one before.
    widget->UpdateEmojiWidget();
    EXPECT_FALSE(shining());
    Win();
    EXPECT_EQ(storedTier(), 2);
    EXPECT_FLOAT_EQ(storedFill(), 1);
    EXPECT_EQ(number(), "100%");
    EXPECT_EQ(bar(), 1);
    EXPECT_TRUE(shining());
    EXPECT_EQ(Haptics(platform::HapticPattern::MediumImpact), win);
  }
}

TEST_F(MeterTest, ARewardedVideoOfTwentyFivePointsOnNinetyPercentFillsTheTier) {
  // Counted in percentage points, so 25 adds 0.25 to the fill.
  widget->PercentageRVProgressiona = 25;
  Store(0, 0.9f);
  widget->UpdateEmojiWidget();
  EXPECT_EQ(number(), "90%");
  widget->RVAnimate();
  // The whole step is stored before the bar moves: the next tier, empty.
  EXPECT_EQ(storedTier(), 1);
  // 0.9 + 0.25 is 1.15, but the extra 0.15 is not carried into the next tier.
  EXPECT_FLOAT_EQ(storedFill(), 0);
  const std::vector<std::string> shown = Run();
  EXPECT_EQ(shown[shown.size() - 2], "100%");
  EXPECT_EQ(storedTier(), 1);
  EXPECT_EQ(number(), "0%");
}

// With ten wins to a tier, one win lifts 0.9 to full and stores tier 1 at 0. The reward arrives 20
// frames later, while the bar is still moving, and must add to that stored state and not to the
// 0.9 still being animated. One tier was filled, so there is one haptic.
TEST_F(MeterTest, ARewardAfterAWinThatFilledTheTierGoesIntoTheNextTier) {
  progress->gifProgressionDatas.GifsProgressionData[0].LevelsNeededToComplete = 10;
  Store(0, 0.9f);
  widget->UpdateEmojiWidget();
  widget->Animate();
  Frames(20);
  widget->RVAnimate();  // builds on what the win stored: the next tier, empty
  EXPECT_EQ(storedTier(), 1);
  EXPECT_FLOAT_EQ(storedFill(), 0.25f);
  Run(120);
  EXPECT_EQ(storedTier(), 1);
  EXPECT_FLOAT_EQ(storedFill(), 0.25f);
  EXPECT_EQ(number(), "25%");
  EXPECT_EQ(Haptics(platform::HapticPattern::MediumImpact), 1);
}

TEST_F(MeterTest, FivePercentReadsPlainAtRestAndPaddedWhileMoving) {
  // At a hundred wins to a tier each win is worth one percent, which takes the text from 5 to 6.
  progress->gifProgressionDatas.GifsProgressionData[0].LevelsNeededToComplete = 100;
  Store(0, 0.05f);
  widget->UpdateEmojiWidget();
  EXPECT_EQ(number(), "5%");
  widget->Animate();
  EXPECT_EQ(number(), "05%");
  EXPECT_EQ(Run(), (std::vector<std::string>{"05%", "06%"}));
  widget->UpdateEmojiWidget();
  EXPECT_EQ(number(), "6%");
}

// A count of zero leaves no share per win to work out, so the rule is that one win fills the tier.
TEST_F(MeterTest, ATierOfNoWinsFillsWithTheFirstWin) {
  progress->gifProgressionDatas.GifsProgressionData[0].LevelsNeededToComplete = 0;
  widget->UpdateEmojiWidget();
  widget->Animate();
  EXPECT_EQ(storedTier(), 1);
  EXPECT_FLOAT_EQ(storedFill(), 0);
  Run();
  EXPECT_TRUE(shining());
}

TEST_F(MeterTest, AStoredTierPastTheListReadsAsTheFirstTierWithOneWarning) {
  Store(7, 0.5f);
  // Capturing starts before the first read of the bad index, so that its warning is caught.
  engine::LogCapture log;
  widget->UpdateEmojiWidget();
  EXPECT_EQ(title(), "BABY STEPS \xF0\x9F\x91\xB6");
  EXPECT_EQ(number(), "50%");
  Win();
  EXPECT_EQ(storedTier(), 0);
  // Only the index falls back to 0. The stored fill of 0.5 is kept and the win adds the first
  // tier's third to it.
  EXPECT_NEAR(storedFill(), 0.5f + 1.f / 3, 1e-6f);
  // The index is used by the refresh and again by the win, yet the warning may appear only once.
  EXPECT_EQ(log.Count("\"PROGRESSION_INDEX\" is 7, beyond the 3 emoji tiers; using 0"), 1);
  EXPECT_EQ(log.Count("store: "), 1);
}

// Twelve twelfths and the like add up to a hair under 1 in floats: each tier fills on exactly
// its own number of wins.
TEST_F(MeterTest, ATierFillsOnExactlyItsNumberOfWins) {
  for (int wins : {12, 19, 23, 27, 28, 31, 33, 37, 40, 3, 7, 100}) {
    progress->gifProgressionDatas.GifsProgressionData[0].LevelsNeededToComplete = wins;
    // The previous round ended in tier 1, so each count has to start again from an empty first
    // tier.
    Store(0, 0);
    // One win short of the full number: the tier must not have filled yet. Going straight to the
    // manager avoids running frames for hundreds of wins.
    for (int won = 1; won < wins; ++won) progress->StoreWin();
    EXPECT_EQ(storedTier(), 0) << wins << " wins: filled early";
    progress->StoreWin();
    EXPECT_EQ(storedTier(), 1) << wins << " wins: not filled by the last";
    EXPECT_FLOAT_EQ(storedFill(), 0);
  }
}

TEST_F(MeterTest, AnAnimatedPictureShowsItsFramesInTurnAndLoops) {
  Store(1, 0);
  widget->UpdateEmojiWidget();
  const engine::ui::Text* emoji = widget->progressionIcon->target;
  EXPECT_EQ(emoji->text, "\xF0\x9F\xA5\xB0");
  // A picture lasts 30 frames. Frame 29 is just before the first change, 31 just after it, and 61
  // just after the loop back to the first picture.
  Frames(29);
  EXPECT_EQ(emoji->text, "\xF0\x9F\xA5\xB0");
  Frames(2);
  EXPECT_EQ(emoji->text, "\xF0\x9F\x8E\x88");
  Frames(30);
  EXPECT_EQ(emoji->text, "\xF0\x9F\xA5\xB0");
  widget->UpdateEmojiWidget();  // showing the tier again starts from its first frame
  EXPECT_EQ(widget->progressionIcon->frameIndex(), 0);
}

}  // namespace
