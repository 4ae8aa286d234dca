#pragma once
// The pose a Box2D body and its Transform last agreed on. Comparing against it
// tells a move made by game code (push it into Box2D) from a move made by the
// simulation (write it back), without a notification from Transform.
#include <glm/glm.hpp>

namespace engine {

struct BodyPose {
  glm::vec2 bodyPosition{0};
  float bodyAngle = 0;  // radians
  glm::vec2 transformPosition{0};
  float transformAngle = 0;  // radians, read back from the Transform after writing
};

}  // namespace engine
