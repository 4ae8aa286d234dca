#include "ui/emoji/emoji_progression_manager.h"

#include "engine/core/log.h"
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

const GifProgressionData& EmojiProgressionManager::GetCurrentData() const {
  return gifProgressionDatas.GetData(playerProgressionIndex.Value());
}
