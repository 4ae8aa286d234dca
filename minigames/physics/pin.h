#pragma once
// A pin across a chamber. It slides out towards its left (minus its right
// axis) when pulled: by a flick along that direction or by a tap. It is
// pulled once and never comes back.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace minigames {

class Pin : public engine::Behaviour {
 public:
  float DistanceAnimation = 3;  // world units it slides out
  float slideSeconds = 0.4f;
  glm::vec2 grip{0};  // the ring a finger takes, in the pin's own frame
  engine::Event<> Pulled;

  bool Used() const { return _used; }
  // The way the pin slides out, a unit vector (world and screen agree).
  glm::vec2 PullDirection() const;
  glm::vec3 GripPosition() const;
  // Sets the slide from where the pin stands now.
  void StartPosition();
  void MovePin();

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerClick() override;
  void FixedUpdate() override;

 private:
  bool TakesInput() const;

  glm::vec2 _start{0};
  glm::vec2 _end{0};
  glm::vec2 _slid{0};  // where the tween has the pin now
  bool _positioned = false;
  engine::TweenPtr _tween;
  bool _used = false;
  glm::vec2 _lastPos{0};   // pointer at the previous drag event, screen pixels
  glm::vec2 _pressPos{0};  // where this press began
};

}  // namespace minigames
