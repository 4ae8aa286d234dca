#pragma once
// Where the emoji meter stands: the current tier and how full it is (0 to 1),
// both kept in the store and written at once. The tiers come from
// content/emoji/tiers.json; a file that cannot be used is reported in the log
// and a single plain tier stands in, so the meter always works.
#include "engine/store/persistent_property.h"
#include "game/managers/manager.h"
#include "ui/emoji/gif_progression_data.h"

class EmojiProgressionManager : public Manager<EmojiProgressionManager> {
 public:
  engine::PersistentInt playerProgressionIndex{"PROGRESSION_INDEX", 0};
  engine::PersistentFloat playerProgressionPercentage{"PROGRESSION_PERCENTAGE", 0.f};
  GifProgressionDatas gifProgressionDatas;

  // The stored tier's data; throws std::out_of_range past the list.
  const GifProgressionData& GetCurrentData() const;
  int TierCount() const { return gifProgressionDatas.Count(); }

 protected:
  void Awake() override;
  bool WantsTick() const override { return false; }
};
