#pragma once
// Turns a held finger into the island scene's hold events: OnHolded every
// frame the finger is down over the scene (not over a control of the
// interface), OnEndHold in the frame it is let go, wherever that is. On a
// phone the finger is the first touch; elsewhere it is the mouse.
//
// Going to the background ends a hold the same way letting go does, so what
// was spent is saved before the system may stop the game.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class HoldInput : public engine::Behaviour {
 public:
  struct Pointer {
    bool held = false;
    bool released = false;
    glm::vec2 position{0};
  };

  // The first touch when there is one, else the mouse.
  Pointer Primary() const;
  // The pointer is over an element of the interface that takes presses.
  bool IsOverUI() const;

  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool holdOpen_ = false;      // the pointer was down in the last frame we saw
  bool endedByPause_ = false;  // that hold was ended already; its let-go ends nothing more
};
