#pragma once
// Runs the endless sequence of levels in the gameplay scene. Every puzzle and
// mini-game ends by calling Win() or Lose() once, through the level-result
// seam (game/seam/level_result.h); the controller stores the new position,
// reports it, and hands over to the result screens. The scene is reloaded for
// every new level.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/flow/multi_level.h"
#include "game/seam/level_result.h"

class Gamemanager : public engine::Behaviour, public LevelFlow {
 public:
  // Process-long state: survives reloads of the scene, not app restarts.
  static int LevelLost;
  static bool PlayedBonuLevel;
  static bool RestartedLevel;
  // The controller of the loaded gameplay scene; null once that scene is gone
  // (a pointer must not outlive its object). LastLevel keeps the finished
  // level for screens shown in other scenes (the bonus level's victory).
  static inline engine::Singleton<Gamemanager> Instance;
  static int LastLevel;
  // A developer pick: the next gameplay scene plays these in test mode
  // instead of the stored row, and forgets them once placed.
  static std::vector<engine::Template> PendingTestLevels;

  engine::Handle<engine::GameObject> RayCatcher;
  bool restarrOff = false;
  bool WinScreenOn = true;
  bool MultiLevelOn = true;
  std::vector<engine::Handle<engine::GameObject>> levels;  // single-level mode
  int level = 0;
  engine::Handle<engine::GameObject> confetti;
  std::vector<std::string> WinTexts;
  std::vector<std::string> LoseTexts;
  engine::Handle<engine::ui::Text> LevelText;
  bool End = false;
  engine::Handle<engine::GameObject> currentLevel;
  std::vector<engine::Handle<engine::GameObject>> multiLevelsGO;
  int current_multi_level = 0;
  engine::Handle<engine::GameObject> levelsParent;
  std::vector<MultiLevelsData> MultiLevelsDatas;  // one per A/B variant
  std::vector<MultiLevel> multiLevels;
  int bonusLevelFrequency = 5;
  bool testLevel = false;
  std::vector<engine::Template> testLevels;
  // Set while a developer pick plays: its win or skip is not the player's progress.
  bool developerPick = false;
  float width = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The level result protocol.
  void Win() override;
  void Lose() override;
  bool IsOver() const override { return End; }
  engine::GameObject* CurrentLevel() const override { return currentLevel.get(); }
  bool IsMultiLevelOn() const override { return MultiLevelOn; }
  bool IsRestartOff() const override { return restarrOff; }
  int LevelIndex() const override { return level; }
  bool IsCovered() const override;

  // What the result screens ask for.
  int LevelsLost() const override { return LevelLost; }
  int WrappedLevel() const override { return Level(); }
  void SkipLevel() override;
  void RestartLevel() override;
  void LoadAgainLevel() override;
  void GoToSagaMap() override;
  // Developer jumps.
  void PreviousLevel();
  void LoadSpecificLevel(int lvl);
  void JumpTo28();
  // Loads the gameplay scene on this one template alone, leaving the stored
  // position as it is (works from any scene).
  static void PlayTestLevel(engine::Template level);

  void WinIncreaseLevel();
  // The multi-level index wrapped into the list: after one pass, entries
  // 1 .. n-1 repeat and the introductory entry 0 never comes back.
  int Level() const;
  // The level's name for the publisher: its row's template ids, "+" between.
  std::string LevelName() const;
  static int WrapLevel(int level, int count);
  void WinText();
  void LoseText();
  void SetCurrentLevel(int index);
  void MoveCameraMultiLevel();
  void OnArriveCameraToNextGame() { StartMinigameIfNeeded(); }
  void StartMinigameIfNeeded();
  void SetupInGameSublevels();
  void PlayConfetti();
  void ShowBonusLevel();
  static engine::GameObject* FindTagWithinChildren(engine::GameObject& parent, std::string_view tag);

 private:
  void PlaceLevels();
  void PlaceTemplate(const engine::Template& tmpl, float offset);
  int TemplatesInCurrentMultiLevel() const;
  const MultiLevelsData& DataForVariant();
  engine::Routine WaitAndWin();
  engine::Routine StartAnalytics();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &Instance; }
};
