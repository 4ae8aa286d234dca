#pragma once
#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "platform/publisher_types.h"
#include "ui/framework/ui_window.h"

class EmojiProgressionWidget;

// Opened when a whole multi-level is won: pays the coins, fills the emoji
// meter, offers an extra meter step for a video, and moves on.
class VictoryScreen : public UiWindow {
 public:
  static inline engine::Singleton<VictoryScreen> instance;

  int coinsForWin = 200;
  int levelsToShowSagaMap = 1;
  engine::ui::Text* levelTitleText = nullptr;
  engine::GameObject* shineRotator = nullptr;
  engine::GameObject* coinWidget = nullptr;
  engine::ui::Text* coinText = nullptr;
  EmojiProgressionWidget* emojiProgressionWidget = nullptr;
  engine::GameObject* MetaButton = nullptr;
  engine::GameObject* NextButton = nullptr;
  engine::GameObject* MoreIQButton = nullptr;
  engine::GameObject* NoThanksButton = nullptr;
  engine::GameObject* HandTutoMeta = nullptr;
  engine::GameObject* CrossPromo = nullptr;

  void Show() override;

  void EarnCoinsFromVictory(int value);
  void ShowUICoinsFromVictory(int value);
  void CompleteLevel();
  void NoThanks();
  void CompleteAndGetExperienceRV();
  void GiveExtraExperience(const platform::RewardPlacement& placement);

  // True when leaving after this level goes through the level map.
  static bool GoesToMap(int finishedLevelIndex, int levelsToShowSagaMap);

 private:
  engine::Routine ShowSequence();
  engine::Routine ShowGifProgression();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
};
