#pragma once
// Pack the suitcase: every item under ObjectsTransform must end up wholly
// inside the suitcase, clear of the others. A release that leaves them all
// so wins the level, once; there is no way to lose.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace minigames {

class SuitcaseItem;

class SuitcaseManager : public engine::Behaviour {
 public:
  engine::Transform* ObjectsTransform = nullptr;
  std::function<void()> FinishAnimation;  // played on the win

  const std::vector<engine::Handle<SuitcaseItem>>& Items() const { return _items; }
  int ItemsNeededToWin() const { return _itemsNeededToWin; }
  bool Won() const { return _won; }

  // Takes the items, in order; each release of one checks for the win.
  void Start() override;
  void CheckWin();

 protected:
  bool WantsTick() const override { return false; }

 private:
  std::vector<engine::Handle<SuitcaseItem>> _items;
  int _itemsNeededToWin = 0;
  bool _won = false;
};

}  // namespace minigames
