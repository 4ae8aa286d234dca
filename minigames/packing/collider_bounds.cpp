/*
 * Measures a collider by carrying its corners into world space and taking the smallest upright box
 * around them. ColliderBounds chooses the corners by collider type and AroundCorners does the
 * measuring. A turned collider gets a larger box: a 2 x 2 square at 45 degrees measures about 2.83
 * each way.
 */
#include "minigames/packing/collider_bounds.h"

#include <array>
#include <span>

#include "engine/core/transform.h"
#include "engine/physics2d/colliders2d.h"

namespace minigames {
namespace {

Bounds2D AroundCorners(const engine::Transform& transform, glm::vec2 offset, std::span<const glm::vec2> corners) {
  const glm::mat4 toWorld = transform.localToWorld();
  Bounds2D bounds{glm::vec2(transform.position()), glm::vec2(transform.position())};
  bool first = true;
  for (glm::vec2 corner : corners) {
    const glm::vec2 at = glm::vec2(toWorld * glm::vec4(corner + offset, 0, 1));
    // The first corner replaces the starting position instead of joining it; otherwise a collider
    // offset from its object would have bounds stretched to the object's origin.
    bounds.min = first ? at : glm::min(bounds.min, at);
    bounds.max = first ? at : glm::max(bounds.max, at);
    first = false;
  }
  return bounds;
}

}  // namespace

Bounds2D ColliderBounds(const engine::Collider2D& collider) {
  const engine::Transform& transform = collider.transform();
  if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider)) {
    const glm::vec2 half = box->size / 2.f;
    const std::array<glm::vec2, 4> corners{
        {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    return AroundCorners(transform, box->offset, corners);
  }
  if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&collider))
    return AroundCorners(transform, polygon->offset, polygon->points);
  return AroundCorners(transform, collider.offset, {});
}

}  // namespace minigames
