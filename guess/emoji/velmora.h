#pragma once
// The parent emoji buttons and the game state both emoji mixes share.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace Velmora {

enum class State : int { Play = 0, Win = 1, Lose = 2 };

// A parent emoji on screen: a press on its collider asks for a line from it.
class Button : public engine::Behaviour {
 public:
  engine::Event<> onClick;

  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

  void OnPointerDown() override {
    if (!onClick.Empty()) onClick.Invoke();
  }

 protected:
  bool WantsTick() const override { return false; }

 private:
  int index_ = 0;
};

}  // namespace Velmora
