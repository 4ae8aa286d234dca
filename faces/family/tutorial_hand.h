#pragma once
// The first-drag hint: a hand presses the right father, drags a ghost line
// down to the child slot, lets go, fades, and starts over.
#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace faces {

class Face;

class TutorialHand : public engine::Behaviour {
 public:
  static constexpr float kCycleSeconds = 2.6f;

  // The hint object (inactive) under `parent`, showing a drag from `from` to `to`.
  static TutorialHand* Build(engine::Transform& parent, Face& from, Face& to);

  void OnEnable() override;
  void Update() override;
  // Poses the hand `seconds` into its cycle (what Update does each frame).
  void PoseAt(float seconds);

 private:
  Face* from_ = nullptr;
  Face* to_ = nullptr;
  engine::Transform* hand_ = nullptr;
  engine::SpriteRenderer* handSprite_ = nullptr;
  engine::LineRenderer* ghost_ = nullptr;
  float time_ = 0;
};

}  // namespace faces
