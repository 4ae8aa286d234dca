#pragma once
// Markers on the car game's colliders: the car asks what it touched.
#include "engine/core/behaviour.h"

namespace minigames {

class WinPlace : public engine::Behaviour {
 protected:
  bool WantsTick() const override { return false; }
};

class LevelWalls : public engine::Behaviour {
 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace minigames
