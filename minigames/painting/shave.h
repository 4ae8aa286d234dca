#pragma once
#include "engine/core/singleton.h"
// Shaving: while the finger is held on the beard (layer 7), every frame tick
// shaves a little more and leaves a razor mark from the pool; the level is
// won after the level's WinSteps ticks of contact. One per scene: a second
// Shave removes itself and the first serves every shaving level.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "game/utilities/object_pooler.h"

class Shave : public engine::Behaviour {
 public:
  static constexpr int kBeardLayer = 7;
  static constexpr const char* kBeardTag = "Beard";
  static constexpr const char* kEraserTag = "Eraser";
  static constexpr const char* kLevelKey = "shave_level";

  static inline engine::Singleton<Shave> Instance;

  int steps = 0;  // ticks shaved so far; a new level's Init keeps them
  int WinSteps = 0;
  bool Win = false;
  engine::Handle<engine::GameObject> Beard;
  // The shaving layouts in turn; only how many there are matters here.
  std::vector<std::string> levels;
  engine::Handle<ObjectPooler> pooler;

  void Update() override;

  void Init(int winSteps);
  void WinShave();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &Instance; }
};

// On each shaving level: hands the level's WinSteps to the scene's Shave.
class ShaveLevel : public engine::Behaviour {
 public:
  int WinSteps = 0;
  void Start() override;

 protected:
  bool WantsTick() const override { return false; }
};
