#pragma once
// Marks the object that holds a scene's coin interface, so tools and scene
// code can find it; it has no data and does nothing.
#include "engine/core/behaviour.h"

class CoinsUI : public engine::Behaviour {
 protected:
  bool WantsTick() const override { return false; }
};
