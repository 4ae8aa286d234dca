#pragma once
// Where the emoji meter stands: the current tier and how full it is (0 to 1),
// both kept in the store and written at once. The tiers come from
// content/emoji/tiers.json; a file that cannot be used is reported in the log
// and a single plain tier stands in, so the meter always works.
#include <optional>

#include "engine/store/persistent_property.h"
#include "game/managers/manager.h"
#include "ui/emoji/gif_progression_data.h"
#include "ui/emoji/meter_step.h"

class EmojiProgressionManager : public Manager<EmojiProgressionManager> {
 public:
  engine::PersistentInt playerProgressionIndex{"PROGRESSION_INDEX", 0};
  engine::PersistentFloat playerProgressionPercentage{"PROGRESSION_PERCENTAGE", 0.f};
  GifProgressionDatas gifProgressionDatas;

  // The stored tier, checked against the list (a tier past it reads as the first, with a
  // warning), and the stored fill in [0, 1].
  int CurrentTier() const;
  float CurrentFill() const;
  // The current tier's data.
  const GifProgressionData& GetCurrentData() const;
  int TierCount() const { return gifProgressionDatas.Count(); }

  // A win's step (1 / the tier's wins), stored at once: the fill, or the next tier when this
  // one fills, in one change. It stays pending until the meter shows it (TakePendingWin).
  emoji::MeterStep StoreWin();
  // The rewarded video's step, points / 100 of a tier, stored the same way.
  emoji::MeterStep StoreBoost(float points);
  // The win stored and not yet shown: the meter starts from where it was before it.
  const std::optional<emoji::MeterStep>& PendingWin() const { return pendingWin_; }
  std::optional<emoji::MeterStep> TakePendingWin();

 protected:
  void Awake() override;
  bool WantsTick() const override { return false; }

 private:
  emoji::MeterStep StoreStep(float add);

  std::optional<emoji::MeterStep> pendingWin_;
};
