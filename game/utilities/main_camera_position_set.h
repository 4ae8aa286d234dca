#pragma once
#include "engine/core/behaviour.h"

// Marks the main camera's object so the island scene can find and move it.
class MainCameraPositionSet : public engine::Behaviour {
 protected:
  bool WantsTick() const override { return false; }
};
