#pragma once
// The sponge or puff under the finger while it rubs the picture: it sits on
// the touched point, wobbles as it scrubs and is put away when the finger
// lifts or leaves the picture.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

class PaintingTool : public engine::Behaviour {
 public:
  engine::Handle<engine::Collider> picture;
  engine::Handle<engine::SpriteRenderer> look;
  engine::Handle<engine::GameObject> level;  // the sub-level the tool belongs to
  int layerMask = ~0;
  float scrubDegrees = 9;

  void Update() override;

 private:
  glm::vec3 last_{0};
  float travelled_ = 0;
};
