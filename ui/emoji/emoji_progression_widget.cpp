/*
 * Shows the player's progress and plays back moves that the manager has already stored. Animate
 * takes the pending win, or stores one first, and RVAnimate stores a boost; both hand the step to
 * AnimateStep, which runs the bar. A step that fills its tier ends in Celebrate, after the display
 * has moved on to the next tier if there is one. An EmojiProgressionManager instance must exist
 * before any of this is called.
 */
#include "ui/emoji/emoji_progression_widget.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "game/managers/vibration_manager.h"
#include "ui/emoji/emoji_flipbook.h"
#include "ui/emoji/emoji_progression_manager.h"
#include "ui/emoji/percent_text.h"
#include "ui/emoji/sparkle_burst.h"
#include "ui/kit/kit.h"

void EmojiProgressionWidget::UpdateEmojiWidget() {
  if (shineRotator) shineRotator->SetActive(false);
  EmojiProgressionManager& progress = *EmojiProgressionManager::Instance();
  // A win already stored but not yet shown: show the meter as it stood before it.
  const std::optional<emoji::MeterStep>& pending = progress.PendingWin();
  // If a win took tier 2 from 0.8 to full, the store already says tier 3 at 0, but this still
  // shows tier 2 at 0.8 until Animate takes the win.
  const int tier = pending ? pending->tier : progress.CurrentTier();
  const float fill = pending ? pending->from : progress.CurrentFill();
  const GifProgressionData& data = progress.gifProgressionDatas.GetData(tier);
  previousPercentage = fill;
  ShowFill(fill, emoji::RestingPercentText(fill));
  if (progressionIcon) progressionIcon->SetPicture(data.GifSprite);
  if (progressionTitleText) progressionTitleText->text = kit::Upper(data.Title);
}

engine::RoutineId EmojiProgressionWidget::Animate() {
  EmojiProgressionManager& progress = *EmojiProgressionManager::Instance();
  // StoreWin leaves its step pending, so the take below has a value either way. Taking clears it,
  // so another call stores another win.
  if (!progress.PendingWin()) progress.StoreWin();
  return StartRoutine(AnimateStep(*progress.TakePendingWin()));
}

engine::RoutineId EmojiProgressionWidget::RVAnimate() {
  const float points = static_cast<float>(PercentageRVProgressiona);
  return StartRoutine(AnimateStep(EmojiProgressionManager::Instance()->StoreBoost(points)));
}

// The step is already stored; this only shows it. Each run keeps its own ends,
// so a reward arriving mid-run builds on the stored value without bending the
// run already on screen.
engine::Routine EmojiProgressionWidget::AnimateStep(emoji::MeterStep step) {
  EmojiProgressionManager& progress = *EmojiProgressionManager::Instance();
  const float from = step.from;
  const float to = step.to;
  previousPercentage = from;
  finalPercentage = to;

  float t = 0;
  do {
    t += world().time().deltaTime();
    // The last pass has t at 1 or more and shows the exact end, however uneven the frames were.
    const float v = t >= 1 ? to : from + (to - from) * t;
    ShowFill(v, emoji::MovingPercentText(v));
    co_await engine::Delay(1);
  } while (t <= 1);

  if (!step.fills()) co_return;
  // With 5 tiers, filling tier 4 opens nothing: the bar stays full, but the celebration still
  // plays.
  const bool newTier = step.tier + 1 < progress.TierCount();
  // Must come before Celebrate, because it hides the shine that Celebrate turns on.
  if (newTier) UpdateEmojiWidget();
  Celebrate(newTier);
}

// Needs tierBanner set; Celebrate checks that before starting it.
engine::Routine EmojiProgressionWidget::ShowTierBanner() {
  tierBanner->SetActive(false);  // off and on, so its pop plays again
  tierBanner->SetActive(true);
  if (progressionTitleText) kit::Punch(progressionTitleText->rectTransform(), 0.3f, 0.5f);
  co_await engine::RealSeconds(tierBannerSeconds);
  tierBanner->SetActive(false);
}

void EmojiProgressionWidget::Celebrate(bool newTier) {
  if (newTier && tierBanner) {
    // An earlier run still waiting would hide the new banner too soon.
    if (bannerRoutine_) StopRoutine(bannerRoutine_);
    bannerRoutine_ = StartRoutine(ShowTierBanner());
  }
  if (scaleTween) scaleTween->Restart();
  VibrationManager::Instance()->MediumVibration();
  if (shineRotator) shineRotator->SetActive(true);
  if (sparkles) sparkles->Play();
  if (!celebrationSound.empty()) engine::AudioSystem::Shared().Play(celebrationSound);
}

void EmojiProgressionWidget::ShowFill(float fill, const std::string& text) {
  if (progressionFillBar) progressionFillBar->SetProgress(fill);
  if (progressionNumberText) progressionNumberText->text = text;
}
