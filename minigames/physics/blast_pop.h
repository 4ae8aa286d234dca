#pragma once
// Pop the faces: a heap of faces of a few kinds in a jar. A tap pops the
// face and every face of its kind joined to it by touching; clearing the
// heap wins once and moves "blastPop_level" on.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace minigames {

class PopFace;

// One heap: how many faces of how many kinds, dropped column by column from
// a seed of its own (the same heap on every machine).
struct BlastLevelData {
  int count = 20;
  int types = 3;
  int columns = 6;
  unsigned seed = 1;
};

struct BlastPopData {
  std::vector<BlastLevelData> Levels;
};

inline constexpr const char* kBlastPopKey = "blastPop_level";

class BlastPop : public engine::Behaviour {
 public:
  BlastPopData LevelsData;
  engine::Transform* LevelTransform = nullptr;
  // Makes the heap's faces under the parent; returns them.
  std::function<std::vector<PopFace*>(const BlastLevelData&, engine::Transform&)> buildHeap;
  // Plays the pop effect at a world point.
  std::function<void(glm::vec3)> PopFx;

  int levelIndex = 0;
  int effectsShown = 0;
  // Every face of the heap; a popped one reads null once it is gone.
  const std::vector<engine::Handle<PopFace>>& AllFaces() const { return _allFaces; }
  int FacesLeft() const { return _totalFacesInLevel; }
  bool Won() const { return _won; }

  void Awake() override;
  void OnDestroy() override;
  void CreateFaces();
  void Pop(PopFace& face);
  void CheckWin();

 protected:
  bool WantsTick() const override { return false; }

 private:
  void Win();

  BlastLevelData _currentData;
  std::vector<engine::Handle<PopFace>> _allFaces;
  std::vector<PopFace*> _popingFaces;
  int _totalFacesInLevel = 0;
  bool _won = false;
};

}  // namespace minigames
