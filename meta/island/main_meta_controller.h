#pragma once
// The island scene's controller: the row of islands in play order, which one
// is current, and the scene's working copy of the coin balance that the fill
// steps spend from.
//
// Islands stand MOVABLE_STEP apart, each next one to the left of the one
// before, under one pivot; sliding the pivot to x = index * MOVABLE_STEP puts
// the current island in front of the camera at x = 0.
//
// Browsing (the arrows) changes only the index and the row's position; the
// index is stored only when an island is deactivated.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/singleton.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}
class Island;
class MainCanvas;

class MainMetaController : public engine::Behaviour {
 public:
  static constexpr float MOVABLE_STEP = 20;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr const char* kCurrentIslandIndexKey = "CurrentIslandIndex";

  // The scene's controller; null outside the island scene.
  static inline engine::Singleton<MainMetaController> instance;
  // The controller; throws std::logic_error when the scene has none.
  static MainMetaController& Require();

  MainCanvas* _mainCanvas = nullptr;
  engine::Transform* _islandsPivot = nullptr;
  std::vector<Island*> _island;  // play order, index 0 first
  int _currentCoins = 0;         // the working balance; written back at the end of every hold
  int _fillerSpeed = 1;          // coins per fill step
  int _currentIslandIndex = 0;   // authored start, then the stored index

  int currentIslandIndex() const { return _currentIslandIndex; }
  const std::vector<Island*>& islands() const { return _island; }

  // False, with nothing changed, when that island is completed.
  bool SelectIsland(int index);
  // Leaves the island; a completed one hands over to the next island.
  void DeactivateIsland(int index);
  Island* GetCurrentIsland() const;
  void ChooseNextIsland();
  void ChoosePreviousIsland();
  // Jumps the row to the current island.
  void ChooseCurrentIsland();
  // Slides the row to the current island.
  void MoveToCurrentIndex();
  void OnBackToChooser();
  void SortIslands();
  void LoadData();

  void Awake() override;
  void Start() override;

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
  bool WantsTick() const override { return false; }

 private:
  // After the first frame, once every island has set itself up.
  engine::Routine LateStart();
  float PivotXFor(int index) const { return static_cast<float>(index) * MOVABLE_STEP; }
  void StopSlide();

  engine::TweenPtr slide_;
};
