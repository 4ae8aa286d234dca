#pragma once
// The card behind one picture's face: a press on it that no spot took is a
// miss, reported with the world point it landed on.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace minigames {

class DifferencesPicture : public engine::Behaviour {
 public:
  engine::Event<glm::vec3> Missed;

  void OnPointerDown() override;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace minigames
