#pragma once
// The name the player sees for an island's object ("Beach Hut"); the object's
// scene-object name is its id.
#include <string>

#include "engine/core/behaviour.h"

class ObjectTitle : public engine::Behaviour {
 public:
  std::string title;

 protected:
  bool WantsTick() const override { return false; }
};
