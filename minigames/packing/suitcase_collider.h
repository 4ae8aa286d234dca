#pragma once
// Marks the suitcase's trigger: items know the suitcase by this behaviour
// and measure themselves against its outline.
#include "engine/core/behaviour.h"
#include "engine/physics2d/colliders2d.h"

namespace minigames {

class SuitcaseCollider : public engine::Behaviour {
 public:
  engine::PolygonCollider2D* PolyCollider() const { return _collider; }

  void Awake() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  engine::PolygonCollider2D* _collider = nullptr;
};

}  // namespace minigames
