#pragma once
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/singleton.h"

// Slides the main camera to the next sub-level at a steady speed.
class CamMovement : public engine::Behaviour {
 public:
  static inline engine::Singleton<CamMovement> Instance;

  bool Move = false;
  glm::vec3 destination{0};
  float speed = 30;  // world units per second

  void Update() override;
  void MoveCam(glm::vec3 target) {
    destination = target;
    Move = true;
  }

 protected:
  engine::SingletonSlot* singletonSlot() override { return &Instance; }
};
