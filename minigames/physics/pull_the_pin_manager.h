#pragma once
// Pull the pin: faces rest on pins in a tank; pulled pins let them fall into
// the goal. Every face must get there, and every collectable face must have
// met a plain face first: the first that arrives unconverted loses the level,
// later arrivals are only counted. The pins' order is the puzzle.
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class Transform;
}

namespace minigames {

class Pin;

class PullThePinManager : public engine::Behaviour {
 public:
  engine::Transform* CollectableFacesParent = nullptr;
  engine::Transform* NormalFacesParent = nullptr;
  std::vector<Pin*> Pins;

  int CollectableFacesHome() const { return _collectableFaces; }
  int NormalFacesHome() const { return _normalFaces; }
  bool Lost() const { return _lost; }
  bool Won() const { return _won; }

  void Awake() override;
  void Start() override;
  void CheckNormalFace();
  void CheckCollectableFace(bool collected);
  void CheckWin();
  void StartPins();

 protected:
  bool WantsTick() const override { return false; }

 private:
  void WakeFaces();

  int _numCollectableFacesToWin = 0;
  int _numNormalFacesToWin = 0;
  int _collectableFaces = 0;
  int _normalFaces = 0;
  bool _lost = false;
  bool _won = false;
};

}  // namespace minigames
