#pragma once
// One spot where the two pictures differ, on each of them. A press on either
// copy finds the spot once: both copies show their Tick (the circle round the
// spot) and the pressed one raises FoundDifference. A found spot keeps its
// collider, so a second press lands on it and counts for nothing rather than
// reading as a miss on the picture behind.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace minigames {

class Difference : public engine::Behaviour {
 public:
  engine::GameObject* Tick = nullptr;
  engine::Event<> FoundDifference;
  // The same spot on the other picture.
  engine::Handle<Difference> twin;

  bool Found() const { return found_; }
  void OnPointerDown() override;
  void ShowAnimation() const;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void MarkFound();
  bool found_ = false;
};

}  // namespace minigames
