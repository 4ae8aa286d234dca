#pragma once
// A flat round shape (a one-point line, so its edge is smooth at any size)
// that grows and shrinks with its object's scale, for cards, rims and glows.
#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"

namespace faces {

class Disc : public engine::Behaviour {
 public:
  float diameter = 1;  // at scale 1

  // A disc under `parent`, centred at `offset` in the parent's space.
  static Disc* Add(engine::Transform& parent, const char* name, float diameter, engine::Color color, int order,
                   glm::vec3 offset = {0, 0, 0});

  engine::LineRenderer& renderer() const { return *renderer_; }
  void LateUpdate() override;

 private:
  engine::LineRenderer* renderer_ = nullptr;
};

}  // namespace faces
