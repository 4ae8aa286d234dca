/*
 * Converts points between screen pixels, viewport fractions and world units for an orthographic
 * camera. Screen-to-world conversions go through the viewport form, so the camera's axes matter
 * only in the two viewport-world methods, which undo each other when those axes are perpendicular
 * and of unit length. The screen steps pass z through unchanged.
 */
#include "engine/core/camera.h"

#include "engine/core/world.h"

namespace engine {

Camera* Camera::main() { return World::Current().MainCamera(); }

void Camera::OnEnable() { world().ForgetMainCamera(); }

void Camera::OnDisable() { world().ForgetMainCamera(); }

float Camera::aspect() const {
  const Screen& s = world().screen();
  // A zero height gives 1 instead of a division by zero.
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.f;
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  const Screen& s = world().screen();
  return {screen.x / static_cast<float>(s.width), screen.y / static_cast<float>(s.height), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  const Screen& s = world().screen();
  return {viewport.x * static_cast<float>(s.width), viewport.y * static_cast<float>(s.height), viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const Transform& t = transform();
  const float halfH = orthographicSize;
  // With size 5 at 1920x1080 this is about 8.89, so viewport x = 1 lies 8.89 units right of
  // centre.
  const float halfW = orthographicSize * aspect();
  return t.position() + t.right() * ((viewport.x - 0.5f) * 2 * halfW) + t.up() * ((viewport.y - 0.5f) * 2 * halfH) +
         t.forward() * viewport.z;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const Transform& t = transform();
  const glm::vec3 d = world - t.position();
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * aspect();
  return {glm::dot(d, t.right()) / (2 * halfW) + 0.5f, glm::dot(d, t.up()) / (2 * halfH) + 0.5f,
          glm::dot(d, t.forward())};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  // Rays share the camera's forward direction, as the view has no perspective; only the origin, on
  // the near plane, varies with the pixel.
  return Ray{ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), transform().forward()};
}

}  // namespace engine
