#pragma once
// The mask over one nail's polish: it slides from where it was placed to its
// parent's position as the nail is painted, uncovering the polish behind it.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class NailMaskControl : public engine::Behaviour {
 public:
  float MaskOffset = 0;  // 0..1: how much of the nail is painted

  void Start() override;
  void Update() override;

 private:
  glm::vec3 _initialPosition{0};
  glm::vec3 _finalPosition{0};
};
