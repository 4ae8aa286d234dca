#pragma once
// The polish brush under the finger while it strokes a nail.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

class NailBrush : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> look;
  void Update() override;
};
