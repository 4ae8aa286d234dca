#pragma once
// Where a world point shows on the screen, for the bot's finger.
#include <glm/glm.hpp>

#include "engine/core/camera.h"

namespace guess {

inline glm::vec2 ScreenPoint(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

}  // namespace guess
