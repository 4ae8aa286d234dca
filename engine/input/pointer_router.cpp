/*
 * Hit-tests a press once, then keeps sending that pointer's drags and release to the object it
 * found, wherever the pointer moves.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/send_to_behaviours.h"
#include "engine/input/input.h"

namespace engine {

bool PointerRouter::Route(const Input& in, const HitTest& hit) {
  const glm::vec2 at = in.mousePosition();
  bool took = false;
  if (in.GetMouseButtonDown()) {
    pressed_ = nullptr;
    if (GameObject* o = hit(at)) {
      took = true;
      pressed_ = o->handle();
      SendToBehaviours(*o, "OnPointerDown", [](Behaviour& b) { b.OnPointerDown(); });
    }
  }
  if (GameObject* o = pressed_.get(); o && in.GetMouseButton() && !in.GetMouseButtonDown())
    SendToBehaviours(*o, "OnPointerDrag", [](Behaviour& b) { b.OnPointerDrag(); });
  if (in.GetMouseButtonUp()) {
    if (GameObject* o = pressed_.get()) {
      SendToBehaviours(*o, "OnPointerUp", [](Behaviour& b) { b.OnPointerUp(); });
      // The up hook can change pressed_, for instance through Clear, so the handle is read again
      // before the release point is hit-tested for a click.
      if (pressed_.get() == o && hit(at) == o)
        SendToBehaviours(*o, "OnPointerClick", [](Behaviour& b) { b.OnPointerClick(); });
    }
    pressed_ = nullptr;
  }
  return took;
}

}  // namespace engine
