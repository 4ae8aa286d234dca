/*
 * Draws a disc as a line with a single point, whose width serves as the diameter.
 */
#include "faces/family/disc.h"

#include "engine/core/world.h"

namespace faces {

Disc* Disc::Add(engine::Transform& parent, const char* name, float diameter, engine::Color color, int order,
                glm::vec3 offset) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(offset);
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositions({{0, 0, 0}});
  line->startColor = line->endColor = color;
  line->sortingOrder = order;
  auto* disc = object->AddComponent<Disc>();
  disc->diameter = diameter;
  disc->renderer_ = line;
  // Sets the width at once, so it is right before the first regular LateUpdate.
  disc->LateUpdate();
  return disc;
}

void Disc::LateUpdate() {
  // Only the x scale counts: diameter 2 at scale 0.5 gives width 1.
  if (renderer_) renderer_->width = diameter * transform().lossyScale().x;
}

}  // namespace faces
