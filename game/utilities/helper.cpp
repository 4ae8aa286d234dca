#include "game/utilities/helper.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/camera.h"
#include "engine/store/prefs.h"

namespace Helper {

engine::GameObject* FindTagWithinChildren(engine::GameObject& parent, std::string_view tag) {
  for (engine::Transform* child : parent.transform().children()) {
    if (child->gameObject().CompareTag(tag)) return &child->gameObject();
    if (child->childCount() > 0)
      if (engine::GameObject* found = FindTagWithinChildren(child->gameObject(), tag)) return found;
  }
  return nullptr;
}

glm::vec3 GetWorldPositionOnPlane(glm::vec2 screenPosition, float z) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) throw std::runtime_error("GetWorldPositionOnPlane: the scene has no main camera");
  const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
  // The plane's own hit test would report failure for a ray pointing away;
  // the distance it computes is used all the same.
  const float facing = ray.direction.z;
  const float distance = std::abs(facing) < 1e-6f ? 0.f : (z - ray.origin.z) / facing;
  return ray.GetPoint(distance);
}

bool GetBool(std::string_view name) { return engine::Prefs::GetInt(name, 0) != 0; }

void SetBool(std::string_view name, bool value) { engine::Prefs::SetInt(name, value ? 1 : 0); }

}  // namespace Helper
