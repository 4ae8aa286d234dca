#pragma once
// One face of the pop heap. It keeps the faces of its own type that touch
// it; a tap pops it, and its pop spreads along those contacts.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace minigames {

class PopFace : public engine::Behaviour {
 public:
  int Type = 0;
  std::vector<engine::Handle<PopFace>> ListOfSameTypeOfFaces;
  engine::Event<PopFace&> Pop;
  bool Poped = false;

  void Awake() override;
  void DoPop();
  void OnPointerDown() override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace minigames
