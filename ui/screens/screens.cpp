/*
 * Drives the three windows of a level: playing, lost and won. Each Show runs the base window's
 * Show first and then sets its own content; the current LevelFlow and the managers are looked up
 * at each use and may be absent. Player actions go out to LevelFlow, or to AdsManager with a
 * callback that does the work once the video has earned it. Showing the victory window pays
 * nothing, and CompleteLevel is its way out, to the saga map or back into the level scene.
 */
#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/managers/ads_manager.h"
#include "game/seam/level_result.h"
#include "meta/coins/coin_feedback.h"
#include "meta/coins/coin_manager.h"
#include "platform/platform_services.h"
#include "ui/emoji/emoji_progression_widget.h"
#include "ui/screens/failed_screen.h"
#include "ui/screens/in_game_screen.h"
#include "ui/screens/victory_screen.h"

namespace {

// LevelIndex() counts from 0, so this first holds at index 4, which the label shows as "Level 5".
// Without a level flow the hand stays hidden.
bool MetaTutorialDue() {
  const LevelFlow* flow = LevelFlow::Current();
  return engine::Prefs::GetInt("MetaCore", 0) == 0 && flow && flow->LevelIndex() > 3;
}

// Lets a scene leave any of these objects unbound.
void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

// ---- in-game ---------------------------------------------------------------

void InGameScreen::Show() {
  UiWindow::Show();
  const LevelFlow* flow = LevelFlow::Current();
  if (levelText && flow) levelText->text = fmt::format("Level {}", flow->LevelIndex() + 1);
  SetActive(MetaButton, flow && flow->WrappedLevel() > 0);
  SetActive(HandTutoMeta, MetaTutorialDue());
  if (CoinManager* coins = CoinManager::Instance()) coins->UpdateCoinsUI(coins->balance());
}

void InGameScreen::Update() {
  UiWindow::Update();
  // Checked every frame, because a loss or the end of the level comes while this window is already
  // open.
  const LevelFlow* flow = LevelFlow::Current();
  // Not while the screen fades out under the fail screen: the skip for a
  // video is the fail screen's own button then.
  SetActive(SkipLevelButton, flow && flow->WrappedLevel() > 0 && flow->LevelsLost() > 0 && !hide);
  // The last win of a row stores the next level without laying the markers
  // out again, so its dot would stay "current" under the confetti.
  if (!rowTicked_ && flow && flow->IsOver() && flow->LevelsLost() == 0) TickTheWholeRow();
}

// Runs once per screen object, as rowTicked_ is not cleared again. Markers that SetupWidgets left
// switched off are not part of this row and are skipped.
void InGameScreen::TickTheWholeRow() {
  rowTicked_ = true;
  for (SubLevelWidget* w : widgets)
    if (w->gameObject().activeSelf()) w->Setup(SubLevelWidget::LevelWidgetState::completed);
}

// Switches every marker off first, so a shorter row leaves nothing of a longer one behind.
// currentWidget counts from 0: 1 of 3 gives completed, current, uncompleted. totalWidgets must not
// exceed the bound markers, or at() throws.
void InGameScreen::SetupWidgets(int currentWidget, int totalWidgets) {
  for (SubLevelWidget* w : widgets) w->gameObject().SetActive(false);
  for (int a = 0; a < totalWidgets; ++a) {
    SubLevelWidget* w = widgets.at(static_cast<std::size_t>(a));
    w->gameObject().SetActive(true);
    using S = SubLevelWidget::LevelWidgetState;
    w->Setup(a < currentWidget ? S::completed : a == currentWidget ? S::current : S::uncompleted);
  }
}

// The reward is reported as a win, unlike the fail window, which calls LevelFlow::SkipLevel. The
// callback captures nothing, so it does not depend on this window still existing.
void InGameScreen::SkipLevel() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowRewardedVideo("Skip_RV", [](const platform::RewardPlacement&) { LevelResult::ReportWin(); });
}

// ---- fail ------------------------------------------------------------------

void FailedScreen::Show() {
  UiWindow::Show();
  if (widget) widget->UpdateEmojiWidget();
}

void FailedScreen::Restart() {
  if (LevelFlow* flow = LevelFlow::Current()) flow->RestartLevel();
}

void FailedScreen::SkipLevel() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowRewardedVideo("SkipFail_RV", [](const platform::RewardPlacement&) {
      // Looked up when the reward arrives, since the flow from the moment of the press may be gone
      // by then.
      if (LevelFlow* flow = LevelFlow::Current()) flow->SkipLevel();
    });
}

// ---- victory ---------------------------------------------------------------

void VictoryScreen::Show() {
  UiWindow::Show();
  SetActive(MetaButton, true);
  // Opens with the offer and its refusal; NextButton replaces both in GiveExtraExperience.
  SetActive(NextButton, false);
  SetActive(MoreIQButton, true);
  SetActive(NoThanksButton, true);
  SetActive(HandTutoMeta, MetaTutorialDue());
  const int finished = LevelFlow::Current() ? LevelFlow::Current()->LevelIndex() : 0;
  if (levelTitleText) levelTitleText->text = fmt::format("LEVEL {}", finished + 1);
  if (coinText) coinText->text = fmt::format("+{}", coinsForWin);
  // The coins and the meter's step were stored with the win (StoreWinReward):
  // this only shows them. Both sequences belong to the screen: leaving it (a
  // scene load) ends them.
  StartRoutine(ShowGifProgression());
  SetActive(CrossPromo, false);
  StartRoutine(ShowSequence());
}

engine::Routine VictoryScreen::ShowGifProgression() {
  SetActive(shineRotator, false);
  if (emojiProgressionWidget) emojiProgressionWidget->UpdateEmojiWidget();
  // Both routines start in the same Show, so the meter moves just before the coins, which wait
  // 450.
  co_await engine::Delay(400);
  if (emojiProgressionWidget) emojiProgressionWidget->Animate();
}

engine::Routine VictoryScreen::ShowSequence() {
  co_await engine::Delay(450);
  ShowUICoinsFromVictory(coinsForWin);
}

// Changes the balance without any display. StoreWinReward already calls it for the win, so calling
// it from Show as well would pay twice.
void VictoryScreen::EarnCoinsFromVictory(int value) {
  if (CoinManager* coins = CoinManager::Instance()) coins->EarnCoinsNoUI(value);
}

void VictoryScreen::ShowUICoinsFromVictory(int value) {
  CoinManager* coins = CoinManager::Instance();
  CoinFeedback* feedback = CoinFeedback::instance.get();
  auto* from = coinWidget ? coinWidget->GetComponent<engine::ui::RectTransform>() : nullptr;
  // Without any one of these the fly-in is skipped. Only the show is lost, as the coins are
  // already stored.
  if (!coins || !feedback || !from) return;
  coins->EarnCoinFromPosition(value, feedback->LocalPositionOf(*from), false);
}

// b is the finished level's number counted from 1. Index 5 gives b = 6: with k = 3 the remainder
// is 0 and the map shows, with k = 4 it is 2 and it does not. The default of 1 shows the map after
// every level. The test for 0 also avoids an undefined modulo by zero.
bool VictoryScreen::GoesToMap(int finishedLevelIndex, int k) {
  const int b = finishedLevelIndex + 1;
  const int remainder = k == 0 ? b : b % k;  // x mod 0 is x: a 0 never shows the map
  return remainder == 0;
}

void VictoryScreen::CompleteLevel() {
  // Coins still in flight are stopped before the flow changes the scene.
  if (CoinManager* coins = CoinManager::Instance()) coins->StopAllUICoins();
  LevelFlow* flow = LevelFlow::Current();
  if (!flow) return;
  if (GoesToMap(flow->LevelIndex(), levelsToShowSagaMap)) {
    flow->GoToSagaMap();
  } else {
    flow->LoadAgainLevel();
  }
}

void VictoryScreen::NoThanks() {
  // The callback may run after a scene load has destroyed this window, so it holds a handle, which
  // then gives null, and not this.
  engine::Handle<VictoryScreen> self = handle<VictoryScreen>();
  platform::PlatformServices::Get().publisher().NotifyOfferDeclined("End_Level_Winning", [self] {
    if (VictoryScreen* screen = self.get()) screen->CompleteLevel();
  });
}

void VictoryScreen::CompleteAndGetExperienceRV() {
  if (AdsManager* ads = AdsManager::Instance()) {
    engine::Handle<VictoryScreen> self = handle<VictoryScreen>();
    ads->ShowRewardedVideo("End_Level_Winning", [self](const platform::RewardPlacement& p) {
      if (VictoryScreen* screen = self.get()) screen->GiveExtraExperience(p);
    });
  }
}

// Taking the offer button away keeps the extra step to one per showing. The window stays open, and
// leaving it is a separate press.
void VictoryScreen::GiveExtraExperience(const platform::RewardPlacement&) {
  if (emojiProgressionWidget) emojiProgressionWidget->RVAnimate();
  SetActive(NextButton, true);
  SetActive(MoreIQButton, false);
  SetActive(NoThanksButton, false);
}
