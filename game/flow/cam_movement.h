#pragma once
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

// Slides the main camera to the next sub-level at a steady speed.
class CamMovement : public engine::Behaviour {
 public:
  static CamMovement* Instance;

  bool Move = false;
  glm::vec3 destination{0};
  float speed = 30;  // world units per second

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void MoveCam(glm::vec3 target) {
    destination = target;
    Move = true;
  }
};
