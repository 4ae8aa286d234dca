#include "ui/emoji/emoji_progression_widget.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "services/vibration_manager.h"
#include "ui/emoji/emoji_flipbook.h"
#include "ui/emoji/emoji_progression_manager.h"
#include "ui/emoji/percent_text.h"
#include "ui/emoji/sparkle_burst.h"
#include "ui/kit/kit.h"

void EmojiProgressionWidget::UpdateEmojiWidget() {
  if (shineRotator) shineRotator->SetActive(false);
  EmojiProgressionManager& progress = *EmojiProgressionManager::Instance();
  const GifProgressionData& data = progress.GetCurrentData();
  const float fill = progress.playerProgressionPercentage.Value();
  previousPercentage = fill;
  ShowFill(fill, emoji::RestingPercentText(fill));
  if (progressionIcon) progressionIcon->SetPicture(data.GifSprite);
  if (progressionTitleText) progressionTitleText->text = kit::Upper(data.Title);
}

engine::RoutineId EmojiProgressionWidget::Animate() {
  // A float division: a tier of 0 wins gives infinity, which fills it at once.
  return StartRoutine(AnimateStep(
      [](const GifProgressionData& data) { return 1.f / static_cast<float>(data.LevelsNeededToComplete); }));
}

engine::RoutineId EmojiProgressionWidget::RVAnimate() {
  const float points = static_cast<float>(PercentageRVProgressiona);
  return StartRoutine(AnimateStep([points](const GifProgressionData&) { return points / 100.f; }));
}

engine::Routine EmojiProgressionWidget::AnimateStep(StepFor step) {
  EmojiProgressionManager& progress = *EmojiProgressionManager::Instance();
  const GifProgressionData& data = progress.GetCurrentData();
  const int currentTier = progress.playerProgressionIndex.Value();
  // Each run keeps its own ends, so a reward arriving mid-run builds on the
  // stored value without bending the run already on screen.
  const float from = progress.playerProgressionPercentage.Value();
  const float to = std::clamp(from + step(data), 0.f, 1.f);
  previousPercentage = from;
  finalPercentage = to;
  progress.playerProgressionPercentage = to;  // saved before the first frame of the run

  float t = 0;
  do {
    t += world().time().deltaTime();
    const float v = t >= 1 ? to : from + (to - from) * t;
    ShowFill(v, emoji::MovingPercentText(v));
    co_await engine::Delay(1);
  } while (t <= 1);

  if (to < 1) co_return;
  const bool newTier = currentTier + 1 < progress.TierCount();
  if (newTier) {
    progress.playerProgressionIndex = currentTier + 1;
    progress.playerProgressionPercentage = 0.f;
    UpdateEmojiWidget();
  }
  Celebrate(newTier);
}

engine::Routine EmojiProgressionWidget::ShowTierBanner() {
  tierBanner->SetActive(false);  // off and on, so its pop plays again
  tierBanner->SetActive(true);
  if (progressionTitleText) kit::Punch(progressionTitleText->rectTransform(), 0.3f, 0.5f);
  co_await engine::RealSeconds(tierBannerSeconds);
  tierBanner->SetActive(false);
}

void EmojiProgressionWidget::Celebrate(bool newTier) {
  if (newTier && tierBanner) {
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
