#pragma once
// One pointer's press, drag, release and click, sent to the behaviours of the
// object it went down on. The interface and the world's colliders both route
// this way; only how they find the object under a point differs.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace engine {

class GameObject;
class Input;

class PointerRouter {
 public:
  // The object under a screen point, or null.
  using HitTest = std::function<GameObject*(glm::vec2 screen)>;

  // Sends this frame's hooks: OnPointerDown on a press, OnPointerDrag every
  // held frame after it, OnPointerUp on the release and OnPointerClick if the
  // release lands on the same object. True when this frame's press found an
  // object.
  bool Route(const Input& in, const HitTest& hit);

  // The object the held pointer went down on, while it is held.
  GameObject* pressed() const { return pressed_.get(); }
  void Clear() { pressed_ = nullptr; }

 private:
  Handle<GameObject> pressed_;
};

}  // namespace engine
