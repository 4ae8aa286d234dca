#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

// On the root of a sub-level whose mini-game waits to be started: the level
// flow raises Event when that sub-level becomes the current one (at once for
// the first sub-level, on the camera's arrival for the others).
class StartMinigameEvent : public engine::Behaviour {
 public:
  engine::SafeCallbackList<> Event{"StartMinigameEvent"};
  void InvokeStartMinigame() { Event.Invoke(); }

 protected:
  bool WantsTick() const override { return false; }
};
