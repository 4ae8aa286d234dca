#pragma once
// A growable pool of coin images for the island's coin button. The coins in
// use are always the first usedCount() entries of the list; a returned coin
// goes to the back, so it is the next one handed out once the others are busy.
#include <vector>

#include "engine/core/behaviour.h"

namespace engine::ui {
class RectTransform;
}

class CoinsPool : public engine::Behaviour {
 public:
  engine::ui::RectTransform* _coinTemplate = nullptr;
  int _poolStartCount = 0;
  int _usedCoinsCount = 0;
  std::vector<engine::ui::RectTransform*> _coinsList;

  void InitializePool();
  void AddObject();
  // Shown, at the pool's centre; the pool grows by one when every coin is busy.
  engine::ui::RectTransform* GetObjFromPool();
  // Back under the pool, centred and hidden. The caller resets any scale it changed.
  void ReturnObjToPool(engine::ui::RectTransform* obj);

  void Start() override { InitializePool(); }

 protected:
  bool WantsTick() const override { return false; }
};
