#pragma once
#include "engine/core/singleton.h"
// The bonus level's victory window: pays its larger reward with the coin
// fly-in and takes the player back to the gameplay scene, where the level
// they were on is waiting unchanged.
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_window.h"

class VictoryBonusScreen : public UiWindow {
 public:
  static inline engine::Singleton<VictoryBonusScreen> instance;

  int coinsForWin = 500;
  engine::ui::Text* levelTitleText = nullptr;
  engine::GameObject* coinWidget = nullptr;
  engine::ui::Text* coinText = nullptr;
  engine::GameObject* MetaButton = nullptr;
  engine::GameObject* HandTutoMeta = nullptr;
  // The level index of the last gameplay scene: the island hand shows only
  // past the fourth level.
  int lastGameplayLevel = 0;

  void Show() override;

  void EarnCoinsFromVictory(int value);
  void ShowUICoinsFromVictory(int value);
  void CompleteLevel();

  // The hand pointing at the island button: until the islands were opened once,
  // and only after the first four levels.
  static bool MetaHandDue(int metaCoreOpened, int level) { return metaCoreOpened == 0 && level > 3; }

 private:
  engine::Routine ShowSequence();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
};
