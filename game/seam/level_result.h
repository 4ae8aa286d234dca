#pragma once
// What a puzzle or mini-game knows of the level flow, and all it may use.
// A level reads whether the level is over and which sub-level is current, and
// ends its level by calling Win() or Lose(), once. The flow of the gameplay
// scene (Gamemanager) implements it; the puzzles never see the flow itself,
// its screens or its coins.
#include <functional>

namespace engine {
class GameObject;
}

class LevelResult {
 public:
  virtual ~LevelResult() = default;

  virtual void Win() = 0;
  virtual void Lose() = 0;

  // Gamemanager::End: set once the level has been decided; from then on every
  // level ignores input.
  virtual bool IsOver() const = 0;
  // Gamemanager::currentLevel: the root of the sub-level being played (the
  // camera is on it), or null before the row is placed.
  virtual engine::GameObject* CurrentLevel() const = 0;
  // Gamemanager::MultiLevelOn: levels come in rows of sub-levels.
  virtual bool IsMultiLevelOn() const = 0;
  // Gamemanager::restarrOff: the levels pick their own layout (no restart of
  // a stored one).
  virtual bool IsRestartOff() const = 0;
  // Gamemanager::level: the index of the level being played (single-level
  // mode index, or the multi-level's).
  virtual int LevelIndex() const = 0;
  // A dialog lies over the level (a popup, a full-screen advert): on a phone
  // the finger can't reach the level then, so no level takes input until it
  // goes. The levels read the pointer themselves, so the flow must say so.
  virtual bool IsCovered() const { return false; }

  // The flow of the loaded gameplay scene, or null when none is loaded (the
  // bonus scene, a stand-alone runner, a test of one level type).
  static LevelResult* Current();

  // True while `node` belongs to the sub-level being played, the level is not
  // over and nothing covers it: the one test a level makes before it takes
  // input. With no flow
  // loaded, a level plays on its own.
  static bool IsPlaying(const engine::GameObject& node);

  // Ends the current level; does nothing when no flow is loaded.
  static void ReportWin();
  static void ReportLose();
};

// The level flow as the result screens see it: the protocol above, plus the
// commands behind the screens' buttons.
class LevelFlow : public LevelResult {
 public:
  // Levels lost in a row in this process (Gamemanager::LevelLost).
  virtual int LevelsLost() const = 0;
  // The multi-level index wrapped into the level list (Gamemanager::Level()).
  virtual int WrappedLevel() const = 0;

  virtual void RestartLevel() = 0;
  virtual void SkipLevel() = 0;
  virtual void LoadAgainLevel() = 0;
  virtual void GoToSagaMap() = 0;

  static LevelFlow* Current();

 protected:
  // The flow names how to reach its live instance. The accessor must read
  // null once that instance is gone, so no screen holds a dangling flow.
  static void Provide(std::function<LevelFlow*()> current);
  friend void ResetLevelFlowForTests();
};

// Forgets the provided flow (tests, and the process-wide reset).
void ResetLevelFlowForTests();
