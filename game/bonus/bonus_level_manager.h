#pragma once
#include "engine/core/singleton.h"
// The bonus scene's level: places the nail game with the look of the next
// bonus level, and once its nails are painted pays off on the bonus victory
// window. The bonus levels count on their own ("NailBonusGame"), apart from
// the main level position, and report to the SDK as levels 1001, 1002, ...
#include "engine/core/behaviour.h"
#include "engine/routine/routine.h"
#include "game/bonus/bonus_level_data.h"

class MatchWidth;
class UiWindow;

class BonusLevelManager : public engine::Behaviour {
 public:
  static constexpr const char* NailBonusGame = "NailBonusGame";
  static constexpr int kSdkLevelBase = 1000;  // Analytics adds one: the first bonus level is 1001
  // One bonus level at a time: a later copy goes with its whole object.
  static inline engine::Singleton<BonusLevelManager, engine::SingletonRules{.copyTakesItsObject = true}> Instance;

  MatchWidth* matchWidth = nullptr;
  engine::GameObject* Confetti = nullptr;
  BonusLevelData bonusLevelData;
  UiWindow* victoryWindow = nullptr;  // the scene's VictoryBonusScreen

  void Awake() override;
  void Start() override;
  void Update() override;

  void Win();
  void PlayConfetti();

  int numLevel() const { return _numLevel; }
  engine::GameObject* bonusLevel() const { return _bonusLevelGO; }

 private:
  engine::Routine WinSequence();

  const NailData* _data = nullptr;
  engine::GameObject* _bonusLevelGO = nullptr;
  int _numLevel = 0;

 protected:
  engine::SingletonSlot* singletonSlot() override { return &Instance; }
};
