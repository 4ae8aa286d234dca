#include "engine/render/render_context.h"

#include "engine/core/transform.h"

namespace engine {

glm::vec2 RenderContext::ToScreen(glm::vec3 world) const {
  if (!camera) return {world.x, world.y};
  // Same mapping as Camera::WorldToScreenPoint, but for this target's size,
  // which may differ from the world's screen (an offscreen screenshot).
  const Transform& t = camera->transform();
  const glm::vec3 d = world - t.position();
  return {screenSize.x * 0.5f + glm::dot(d, t.right()) * pixelsPerUnit,
          screenSize.y * 0.5f + glm::dot(d, t.up()) * pixelsPerUnit};
}

}  // namespace engine
