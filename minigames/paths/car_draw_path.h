#pragma once
// The car the player drags to the goal. While it is held the small car is
// shown, facing the way it moves; touching a wall loses, the goal wins, and
// after either the car takes no more input.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "game/utilities/collision_enter_2d_action.h"

namespace minigames {

class CarDrawPath : public engine::Behaviour {
 public:
  engine::SpriteRenderer* SmallCar = nullptr;
  CollisionEnter2DAction* CarCollision = nullptr;
  engine::Event<> StartDrawLine;  // every drag step
  engine::Event<> StopDrawLine;   // on release

  bool Enabled() const { return _enabled; }

  void Awake() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnEnterCarTrigger(engine::Collider2D& other);

 protected:
  bool WantsTick() const override { return false; }

 private:
  void ShowParked();
  bool TakesInput() const;

  engine::SpriteRenderer* _sprite = nullptr;
  glm::vec3 _lastPosition{0};
  bool _enabled = false;
};

}  // namespace minigames
