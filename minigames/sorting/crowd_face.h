#pragma once
// One face of the find-them-all crowd: which picture it shows, and the ring
// and hop it plays once found. A found face keeps its ring and stops
// answering the finger (its collider goes off).
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace minigames {

class CrowdFace : public engine::Behaviour {
 public:
  int picture = 0;
  engine::GameObject* foundMark = nullptr;  // shown once found; off until then

  bool Found() const { return found_; }
  void Find();

 protected:
  bool WantsTick() const override { return false; }

 private:
  bool found_ = false;
};

}  // namespace minigames
