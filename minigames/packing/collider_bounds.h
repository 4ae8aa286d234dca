#pragma once
// The world-space box around a collider's outline, as the suitcase compares
// them: a box or polygon collider placed by its object's transform.
#include <glm/glm.hpp>

namespace engine {
class Collider2D;
}

namespace minigames {

struct Bounds2D {
  glm::vec2 min{0};
  glm::vec2 max{0};
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

// A circle or edge collider has no corners to take: its bounds are empty at
// its object's position.
Bounds2D ColliderBounds(const engine::Collider2D& collider);

}  // namespace minigames
