#include "ui/emoji/emoji_progression_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/store/kill_point.h"
#include "engine/store/store_change_scope.h"
#include "engine/store/stored_value.h"
#include "game/art/game_art.h"
#include "ui/emoji/tiers_file.h"

void EmojiProgressionManager::Awake() {
  if (!art::Installed()) {
    gifProgressionDatas = emoji::FallbackTiers();
    return;
  }
  emoji::TiersLoad load = emoji::LoadTiersFile(art::ContentDir() / emoji::kTiersFile);
  if (!load.ok()) {
    engine::Log::Errorf("emoji meter: {}; showing a single plain tier instead", load.error);
    load.tiers = emoji::FallbackTiers();
  }
  gifProgressionDatas = std::move(load.tiers);
}

int EmojiProgressionManager::CurrentTier() const {
  return engine::stored::Index(playerProgressionIndex.Key(), TierCount(), "emoji tiers");
}

float EmojiProgressionManager::CurrentFill() const {
  return engine::stored::Fraction(playerProgressionPercentage.Key(), playerProgressionPercentage.Default());
}

const GifProgressionData& EmojiProgressionManager::GetCurrentData() const {
  return gifProgressionDatas.GetData(CurrentTier());
}

emoji::MeterStep EmojiProgressionManager::StoreWin() {
  // A float division: a tier of 0 wins gives infinity, which fills it at once.
  pendingWin_ = StoreStep(1.f / static_cast<float>(GetCurrentData().LevelsNeededToComplete));
  return *pendingWin_;
}

emoji::MeterStep EmojiProgressionManager::StoreBoost(float points) { return StoreStep(points / 100.f); }

std::optional<emoji::MeterStep> EmojiProgressionManager::TakePendingWin() { return std::exchange(pendingWin_, {}); }

emoji::MeterStep EmojiProgressionManager::StoreStep(float add) {
  const int tier = CurrentTier();
  const emoji::MeterStep step = emoji::StepFrom(tier, CurrentFill(), add);
  engine::StoreChangeScope change;
  // The last tier stays full; any other hands over to the next one, empty.
  if (step.fills() && tier + 1 < TierCount()) {
    playerProgressionIndex = tier + 1;
    engine::KillPoint("meter.tier");
    playerProgressionPercentage = 0.f;
  } else {
    playerProgressionIndex = tier;  // the tier the fill belongs to, if the stored one was past the list
    playerProgressionPercentage = step.to;
  }
  return step;
}
