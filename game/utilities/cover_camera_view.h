#pragma once
// Scales a backdrop (a child of the camera) so that it always covers the
// whole view, whatever the phone's shape: a tall phone shows more height
// than the art was drawn for, a tablet more width. Keeps the art's aspect.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class CoverCameraView : public engine::Behaviour {
 public:
  glm::vec2 artSize{1, 1};  // world units the sprite was made for

  void LateUpdate() override;
};
