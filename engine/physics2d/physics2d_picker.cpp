// Offers the 3D pointer system the 2D collider under the pointer.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"

namespace engine {

std::optional<std::pair<GameObject*, float>> Physics2D::PickAlongRay(const Ray& ray) {
  const float speed = glm::length(ray.direction);
  if (std::abs(ray.direction.z) < 1e-6f * speed) return std::nullopt;  // a ray along the plane meets no shape
  SyncTransforms();
  Collider2D* best = nullptr;
  float bestDistance = 0;
  for (Collider2D* c : colliders_) {
    if (!c->isActiveAndEnabled() || c->gameObject().layer() == kIgnoreRaycastLayer) continue;
    const float t = (c->transform().position().z - ray.origin.z) / ray.direction.z;
    if (t < 0) continue;
    const glm::vec3 p = ray.GetPoint(t);
    if (!c->ContainsPoint({p.x, p.y})) continue;
    // At equal depth the collider enabled last wins: usually the one made, and drawn, last.
    if (!best || t * speed <= bestDistance) {
      best = c;
      bestDistance = t * speed;
    }
  }
  if (!best) return std::nullopt;
  return std::make_pair(&best->gameObject(), bestDistance);
}

}  // namespace engine
