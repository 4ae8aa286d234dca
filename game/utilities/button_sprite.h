#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

// A world sprite that acts as a button: a press on its collider raises PointerDown.
class ButtonSprite : public engine::Behaviour {
 public:
  engine::Event<> PointerDown;

  void OnPointerDown() override {
    if (!PointerDown.Empty()) PointerDown.Invoke();
  }

 protected:
  bool WantsTick() const override { return false; }
};
